/*
 * Answers which headset, runtime and controllers are in use. Initialize fills one Detection record
 * in the world's context, first by listening for device connections and then by going through the
 * devices already present. GetHmd and GetHmdRaw call Initialize themselves, while DetectedHmd just
 * reads the record. The headset model comes from the headset manager's type number; controller
 * names feed the separate detectedHmd value. The support queries near the end test the model
 * against fixed lists.
 */
#include "core/headset/VrUtils.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "platform/headset/ControllerInput.h"
#include "platform/headset/HeadsetManager.h"
#include "platform/xr/XrDevices.h"

namespace {

// The run's detection, in the world's context; its subscription ends with it.
struct Detection {
    bool initialized = false;
    std::string sdkName;
    // Stays undefined until a left or right device has been seen; a head-mounted device does not
    // change it.
    HMD detectedHmd = HMD::undefined;
    engine::ConnectionSet connections;
};

Detection& detection() { return engine::service<Detection>(); }

void DeviceConnected(Detection& d, const platform::XrDevice& device) {
    const std::uint32_t c = device.characteristics();
    // Either bit is enough. Each controller overwrites the previous answer, so the last one
    // handled decides.
    if (c & (platform::XrCharacteristics::Left | platform::XrCharacteristics::Right)) {
        const std::string name = device.name();
        engine::log::info("[VrUtils] Controller found: " + name);
        // The search is case-sensitive and the first match wins. A name containing "Oculus" gives
        // link even if it also contains "Index", and a name matching none of the three gives wmr.
        if (name.find("Oculus") != std::string::npos)
            d.detectedHmd = HMD::link;
        else if (name.find("Index") != std::string::npos)
            d.detectedHmd = HMD::index;
        else if (name.find("HTC Vive") != std::string::npos)
            d.detectedHmd = HMD::vive;
        else
            d.detectedHmd = HMD::wmr;
    }
    if (c & platform::XrCharacteristics::HeadMounted) engine::log::info("[VrUtils] SDK found: " + device.name());
}

template <std::size_t N>
bool in(const std::array<HMD, N>& list, HMD hmd) {
    return std::find(list.begin(), list.end(), hmd) != list.end();
}

constexpr std::array<HMD, 7> kOculus{HMD::quest, HMD::quest2, HMD::quest3, HMD::rift, HMD::riftS, HMD::link, HMD::cambria};
// The lists overlap without nesting: link is in kOculus but not here, and picoNeo is here but not
// in kOculus.
constexpr std::array<HMD, 6> kMobile{HMD::quest, HMD::quest2, HMD::cambria, HMD::quest3, HMD::picoNeo, HMD::picoNeo4};
constexpr std::array<HMD, 4> kHandTracking{HMD::quest, HMD::quest2, HMD::quest3, HMD::cambria};
constexpr std::array<HMD, 2> kColorPassthrough{HMD::quest3, HMD::cambria};

}  // namespace

void VrUtils::Initialize() {
    Detection& d = detection();
    if (d.initialized) return;
    // Subscribed before the present devices are listed, so one connecting in between is not
    // missed. Handling a device twice merely assigns the same value and logs again.
    d.connections += platform::XrDevices::deviceConnected().subscribe(
        [&d](const platform::XrDevice& device) { DeviceConnected(d, device); });
    std::vector<platform::XrDevice> devices;
    platform::XrDevices::getDevices(devices);
    for (const platform::XrDevice& device : devices) DeviceConnected(d, device);
    // Must be set before the log line below, which calls GetHmd, which calls Initialize again.
    // With the flag still false that would recurse without end.
    d.initialized = true;
    engine::log::info("[VrUtils] Initialized - on start found HMD: " + std::string(ToString(GetHmd())) +
                      " - SDK: " + std::string(ToString(GetSDK())));
}

SDK VrUtils::GetSDK() {
    std::string& sdkName = detection().sdkName;
    if (sdkName.empty()) {
        sdkName = platform::XrDevices::loadedDeviceName();
        std::transform(sdkName.begin(), sdkName.end(), sdkName.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    }
    return SDK::oculus;
}

HMD VrUtils::GetHmd() {
    Initialize();
    // The controller-based detectedHmd plays no part here. For example, 4103 gives cambria, and a
    // number not listed, such as 0, gives quest.
    switch (static_cast<int>(platform::HeadsetManager::systemHeadsetType())) {
        case 9: case 4101: case 4102: return HMD::quest2;
        case 10: case 4103: return HMD::cambria;
        case 11: case 4104: return HMD::quest3;
        default: return HMD::quest;
    }
}

std::string VrUtils::GetHmdRaw() {
    Initialize();
    const platform::XrDevice head = platform::XrDevices::deviceAtNode(platform::XrNode::Head);
    if (head.isValid()) return head.name();
    // Without a valid head device the caller gets this fixed text, so testing the result for empty
    // does not reveal a missing headset.
    return "SystemInfo.graphicsDeviceName: Null Device";
}

bool VrUtils::HmdPresent() {
    const platform::XrDevice head = platform::XrDevices::deviceAtNode(platform::XrNode::Head);
    bool present = false;
    return head.isValid() && head.tryGetFeatureValue(platform::XrBoolFeature::UserPresence, present);
}

bool VrUtils::XrNodeTracked(platform::XrNode node) {
    const platform::XrDevice device = platform::XrDevices::deviceAtNode(node);
    bool tracked = false;
    return device.isValid() && device.tryGetFeatureValue(platform::XrBoolFeature::IsTracked, tracked);
}

std::string VrUtils::GetControllerRaw() {
    // The right hand is asked first, so with two different controllers the right one's name is
    // returned. Empty means neither hand has a valid device.
    const platform::XrDevice right = platform::XrDevices::deviceAtNode(platform::XrNode::RightHand);
    if (right.isValid()) return right.name();
    const platform::XrDevice left = platform::XrDevices::deviceAtNode(platform::XrNode::LeftHand);
    if (left.isValid()) return left.name();
    return "";
}

bool VrUtils::HasKnucklesControllers() {
    std::string name = GetControllerRaw();
    // Lowercased so that "Knuckles" matches too. The lambda takes unsigned char because
    // std::tolower is undefined for negative values other than EOF. With no controller the name is
    // empty and the answer is false.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return name.find("knuckles") != std::string::npos;
}

HMD VrUtils::DetectedHmd() { return detection().detectedHmd; }

bool VrUtils::ControllerTracking(Hand hand) {
    const std::uint32_t mask = hand == Hand::left ? platform::ControllerMask::Left : platform::ControllerMask::Right;
    const engine::Vector3 position = platform::ControllerInput::getLocalControllerPosition(mask);
    const engine::Vector3 velocity = platform::ControllerInput::getLocalControllerVelocity(mask);
    // The limit applies to squared lengths, so 1e-10 means a length of 0.00001. Both values must
    // reach it: a controller one unit from the origin with zero velocity answers false.
    return engine::sqrMagnitude(position) >= 1e-10f && engine::sqrMagnitude(velocity) >= 1e-10f;
}

bool VrUtils::SupportsHandTracking() { return in(kHandTracking, GetHmd()); }
// Type number 11 gives quest3, which is in the list, so the answer is true; 9 gives quest2, which
// is not.
bool VrUtils::SupportsColorPassthrough() { return in(kColorPassthrough, GetHmd()); }
bool VrUtils::IsOculusHmd() { return in(kOculus, GetHmd()); }
bool VrUtils::IsMobileHmd() { return in(kMobile, GetHmd()); }

std::string_view ToString(HMD hmd) {
    // Indexed by the enum's value, so the order must follow HMD: undefined is 13 and picoNeo4 is
    // 14.
    static constexpr std::array<std::string_view, 15> names{"vive", "index", "wmr", "odyssey", "rift", "riftS", "link",
                                                             "quest", "quest2", "quest3", "cambria", "none", "picoNeo",
                                                             "undefined", "picoNeo4"};
    // A negative value turns into a very large unsigned one, so the single upper check below
    // covers both ends of the range.
    const auto i = static_cast<std::size_t>(hmd);
    return i < names.size() ? names[i] : "unknown";
}

std::string_view ToString(SDK sdk) {
    // The order must follow the values of SDK, from steamVR at 0 to undefined at 4; a value
    // outside them gives "unknown".
    static constexpr std::array<std::string_view, 5> names{"steamVR", "oculus", "pico", "openXr", "undefined"};
    const auto i = static_cast<std::size_t>(sdk);
    return i < names.size() ? names[i] : "unknown";
}
