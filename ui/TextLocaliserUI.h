// Keeps a label in the current language: writes the text of its key, with the casing,
// tags, prefix and suffix of its modifiers, picks the font for the language, and takes
// the language's size settings when the scene gives the language its own.
#pragma once

#include "core/localisation/Localisation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/FontLibrary.h"

namespace engine {
class TextLabel;
}

// The font family that writes a language: CJK for Korean, Japanese and Chinese.
engine::FontFamily FontFamilyFor(Language language);

class TextLocaliserUI : public engine::Behaviour {
public:
    struct LanguageTextProps {
        bool overrideProps = false;
        int fontSize = 40;
        bool bestFit = false;
        int bestFitMin = 10;
        int bestFitMax = 40;
    };
    struct Modifiers {
        bool addBoldTags = false, addItalicsTags = false, toUpper = false, toLower = false;
        std::string prefix, suffix;
        LanguageTextProps propsDefault, propsEn, propsJa, propsKo, propsFr, propsEs, propsDe, propsZh;
    };

    LocalisedString localisedString;
    Modifiers modifiers;
    engine::Ref<engine::TextLabel> text;  // the label on this object when unset

    void SetValue();

protected:
    void onStarted() override;
    void onDestroyed() override { _languageChanged.disconnect(); }

private:
    const LanguageTextProps* PropsFor(Language language) const;
    engine::Connection _languageChanged;
};
