#pragma once
// Result-line labels of the property values in the current language. The caption sets write
// the live lines and copy each into its base copy; the property range notes rewrite the live
// lines from the base copies.
#include <array>
#include <cstddef>
#include <iterator>
#include <string>

namespace tubalyx {

extern std::string DensityLabel;         // 52 characters
extern std::string SpecificVolumeLabel;  // 52 characters
extern std::string DynamicViscosityLabel;
extern std::string KinematicViscosityLabel;
extern std::string ViscosityNoteLabel;
extern std::string KappaLabel;
extern std::string CpLabel;
extern std::string CvLabel;
extern std::string EnthalpyLabel;

// The live labels, each once, for what keeps or rewrites them all.
inline std::string* const kLivePropertyLabels[] = {&DensityLabel,
                                                   &SpecificVolumeLabel,
                                                   &DynamicViscosityLabel,
                                                   &KinematicViscosityLabel,
                                                   &ViscosityNoteLabel,
                                                   &KappaLabel,
                                                   &CpLabel,
                                                   &CvLabel,
                                                   &EnthalpyLabel};

// The live labels' texts, taken to be put back (what a state evaluated on the side leaves in them
// is not the walk's).
using PropertyLabelTexts = std::array<std::string, std::size(kLivePropertyLabels)>;
inline PropertyLabelTexts LivePropertyLabelTexts() {
    PropertyLabelTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = *kLivePropertyLabels[i];
    return texts;
}
inline void RestoreLivePropertyLabels(PropertyLabelTexts& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) *kLivePropertyLabels[i] = std::move(texts[i]);
}

// Room a computation lends for the live labels' texts while it evaluates states on the side: used
// again, its strings keep their storage, and keeping the labels in it allocates nothing. One
// keeping holds it at a time.
struct LabelRoom {
    PropertyLabelTexts texts;
    bool held = false;
};

// The live labels' texts, kept to be put back: in the room lent where it is free, else in storage
// of their own.
class KeptLiveLabels {
public:
    explicit KeptLiveLabels(LabelRoom* room) : room_(room && !room->held ? room : nullptr) {
        if (room_) room_->held = true;
        PropertyLabelTexts& texts = Texts();
        for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = *kLivePropertyLabels[i];
    }
    ~KeptLiveLabels() {
        if (room_) room_->held = false;
    }
    KeptLiveLabels(const KeptLiveLabels&) = delete;
    KeptLiveLabels& operator=(const KeptLiveLabels&) = delete;

    // The live labels as they were kept.
    void PutBack() {
        const PropertyLabelTexts& texts = Texts();
        for (std::size_t i = 0; i < texts.size(); ++i) *kLivePropertyLabels[i] = texts[i];
    }

private:
    PropertyLabelTexts& Texts() { return room_ ? room_->texts : own_; }

    LabelRoom* room_;
    PropertyLabelTexts own_;
};

// The live labels as the evaluation of the medium state at the operating point left them: the
// notes of the state that the reports' property lines print. The states evaluated after it (a
// throat, a vena contracta, the sizing's and the thermometer's) write notes of their own into the
// live labels, and a kept state writes none.
extern PropertyLabelTexts OperatingStateLabels;

// While one lives, the live labels hold the operating state's notes; what stood in them comes back.
class OperatingStateLabelsShown {
public:
    OperatingStateLabelsShown() : live_(LivePropertyLabelTexts()) {
        PropertyLabelTexts shown = OperatingStateLabels;
        RestoreLivePropertyLabels(shown);
    }
    ~OperatingStateLabelsShown() { RestoreLivePropertyLabels(live_); }
    OperatingStateLabelsShown(const OperatingStateLabelsShown&) = delete;
    OperatingStateLabelsShown& operator=(const OperatingStateLabelsShown&) = delete;

private:
    PropertyLabelTexts live_;
};

extern std::string DensityLabelBase;
extern std::string SpecificVolumeLabelBase;
extern std::string DynamicViscosityLabelBase;
extern std::string KinematicViscosityLabelBase;
extern std::string ViscosityNoteLabelBase;
extern std::string KappaLabelBase;
extern std::string CpLabelBase;
extern std::string CvLabelBase;
extern std::string EnthalpyLabelBase;

}  // namespace tubalyx
