/*
 * Forwards the store switch to the installed StoreServices; initialized() is worked out on each
 * call, so it follows later changes there.
 */
#include "platform/services/StoreManager.h"

#include "platform/backend/Installed.h"
#include "platform/services/StoreServices.h"

namespace platform {

void StoreManager::setEnabled(bool enabled) { installed<StoreServices>().setStoreEnabled(enabled); }
bool StoreManager::enabled() { return installed<StoreServices>().storeEnabled(); }
bool StoreManager::initialized() { return installed<StoreServices>().storeInitialized(); }

}  // namespace platform
