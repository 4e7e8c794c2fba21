/*
 * Sets the ordinary property-value labels from ReportLabelTable in the chosen language, then
 * mirrors them into their base copies and the operating state's label set. Only entries whose
 * label is in kLivePropertyLabels and whose medium condition matches MediumCode are written, each
 * through TextOrEnglish. The final CopyReportLabelBases call keeps the base copies in step with
 * the labels just set.
 */
#include "texts/report_labels.h"

#include <algorithm>
#include <iterator>
#include "state/keywords.h"
#include "state/property_labels.h"
#include "state/selections.h"
#include "texts/caption_data.h"
#include "texts/language_text.h"

namespace tubalyx {

void CopyReportLabelBases() {
    DensityLabelBase = DensityLabel;
    SpecificVolumeLabelBase = SpecificVolumeLabel;
    DynamicViscosityLabelBase = DynamicViscosityLabel;
    KinematicViscosityLabelBase = KinematicViscosityLabel;
    ViscosityNoteLabelBase = ViscosityNoteLabel;
    KappaLabelBase = KappaLabel;
    CpLabelBase = CpLabel;
    CvLabelBase = CvLabel;
    EnthalpyLabelBase = EnthalpyLabel;
    // The operating state's notes stood in the texts before; its next evaluation notes it anew.
    OperatingStateLabels = LivePropertyLabelTexts();
}

void SetPropertyReportLabels(char language) {
    const bool ammonia = (MediumCode == kMediumAmmonia);
    for (const ReportLabelEntry& e : ReportLabelTable) {
        if (std::find(std::begin(kLivePropertyLabels), std::end(kLivePropertyLabels), e.label) ==
            std::end(kLivePropertyLabels))
            continue;
        // Ammonia entries apply only when MediumCode is ammonia, and NotAmmonia entries only
        // otherwise. Entries with any other condition are written whatever the medium.
        if ((e.condition == CaptionCondition::Ammonia && !ammonia) ||
            (e.condition == CaptionCondition::NotAmmonia && ammonia))
            continue;
        *e.label = TextOrEnglish(e.text, language);
    }
    CopyReportLabelBases();
}

}  // namespace tubalyx
