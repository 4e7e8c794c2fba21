/*
 * Defines the result-line labels and their base copies from one list, which is expanded to define,
 * reset and write them. OperatingStateLabels stands outside that list.
 */
#include "state/property_labels.h"

#include "state/state_list.h"

namespace tubalyx {

// Empty until the first caption set.
#define TUBALYX_PROPERTY_LABELS(X)     \
    X(DensityLabel, "")                \
    X(SpecificVolumeLabel, "")         \
    X(DynamicViscosityLabel, "")       \
    X(KinematicViscosityLabel, "")     \
    X(ViscosityNoteLabel, "")          \
    X(KappaLabel, "")                  \
    X(CpLabel, "")                     \
    X(CvLabel, "")                     \
    X(EnthalpyLabel, "")               \
    X(DensityLabelBase, "")            \
    X(SpecificVolumeLabelBase, "")     \
    X(DynamicViscosityLabelBase, "")   \
    X(KinematicViscosityLabelBase, "") \
    X(ViscosityNoteLabelBase, "")      \
    X(KappaLabelBase, "")              \
    X(CpLabelBase, "")                 \
    X(CvLabelBase, "")                 \
    X(EnthalpyLabelBase, "")

TUBALYX_PROPERTY_LABELS(TUBALYX_STATE_DEFINE)

// Not among the walk's state: no walk reads it.
PropertyLabelTexts OperatingStateLabels{};

// The list's expansion does not reach OperatingStateLabels, so the reset clears it on its own.
// Without that line, a reset would leave an earlier operating state's notes for the reports'
// property lines.
void state_detail::ResetPropertyLabels() {
    TUBALYX_PROPERTY_LABELS(TUBALYX_STATE_RESET)
    OperatingStateLabels = {};
}

void state_detail::WritePropertyLabels(std::string& out) { TUBALYX_PROPERTY_LABELS(TUBALYX_STATE_WRITE) }

}  // namespace tubalyx
