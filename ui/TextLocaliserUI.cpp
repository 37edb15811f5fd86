/*
 * Builds the string a label shows and the settings it is drawn with. SetValue does all the work:
 * onStarted runs it once and then each language change runs it again, so text, font and size are
 * derived afresh from the key and modifiers each time. FontFamilyFor and PropsFor map the language
 * to a font family and to a set of size settings.
 */
#include "ui/TextLocaliserUI.h"

#include <cctype>

#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"

engine::FontFamily FontFamilyFor(Language language) {
    switch (language) {
        case Language::Korean:
        case Language::Japanese:
        case Language::Chinese:
        case Language::ChineseSimplified:
        case Language::ChineseTraditional: return engine::FontFamily::Cjk;
        default: return engine::FontFamily::Latin;
    }
}

void TextLocaliserUI::onStarted() {
    // The label has to be found before SetValue runs, which returns early without one.
    if (!text) text = getComponent<engine::TextLabel>();
    _languageChanged = Localisation::OnLanguageChanged().subscribe(engine::Subscriber::of(this), [this] { SetValue(); });
    SetValue();
}

const TextLocaliserUI::LanguageTextProps* TextLocaliserUI::PropsFor(Language language) const {
    switch (language) {
        case Language::Japanese: return &modifiers.propsJa;
        case Language::Korean: return &modifiers.propsKo;
        case Language::French: return &modifiers.propsFr;
        case Language::Spanish: return &modifiers.propsEs;
        case Language::German: return &modifiers.propsDe;
        case Language::Chinese:
        case Language::ChineseSimplified:
        case Language::ChineseTraditional: return &modifiers.propsZh;
        // A language with no case of its own shares the English settings, just as it gets the
        // Latin font family.
        default: return &modifiers.propsEn;
    }
}

// The steps run in a fixed order: casing comes before the tags and the affixes, so those keep
// their own case. "Play" with toUpper, both tags and the prefix "> " becomes ">
// <i><b>PLAY</b></i>". With an empty key the label keeps the text it has.
void TextLocaliserUI::SetValue() {
    if (localisedString.key.empty() || !text) return;
    std::string s = Localisation::GetLocalisedValue(localisedString.key);
    // Upper and lower case of ASCII letters only: other scripts keep their own forms.
    if (modifiers.toUpper)
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Runs after the upper-case pass, so lower case wins when both flags are set. The cast to
    // unsigned char is needed because a negative char is outside what tolower accepts.
    if (modifiers.toLower)
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (modifiers.addBoldTags) s = "<b>" + s + "</b>";
    if (modifiers.addItalicsTags) s = "<i>" + s + "</i>";
    if (!modifiers.prefix.empty()) s = modifiers.prefix + s;
    if (!modifiers.suffix.empty()) s += modifiers.suffix;
    text->setText(s);  // the look-up made the line breaks already
    const Language language = Localisation::language();
    engine::TextSettings settings = text->settings();
    settings.family = FontFamilyFor(language);
    const LanguageTextProps* own = PropsFor(language);
    // Three outcomes: the language's own settings if it overrides; propsDefault if only other
    // languages do, so a size set for one language does not linger after a switch; or null if none
    // does, which leaves the label's size alone.
    const LanguageTextProps* use = own->overrideProps ? own : nullptr;
    if (!use)
        for (const LanguageTextProps* p : {&modifiers.propsEn, &modifiers.propsJa, &modifiers.propsKo, &modifiers.propsFr,
                                           &modifiers.propsEs, &modifiers.propsDe, &modifiers.propsZh})
            if (p->overrideProps) use = &modifiers.propsDefault;
    if (use) {
        settings.fontSize = static_cast<float>(use->fontSize);
        settings.bestFit = use->bestFit;
        settings.bestFitMin = static_cast<float>(use->bestFitMin);
        settings.bestFitMax = static_cast<float>(use->bestFitMax);
    }
    text->setSettings(settings);
}
