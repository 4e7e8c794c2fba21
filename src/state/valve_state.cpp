/*
 * Defines the valve and restriction-orifice state from one list, which is expanded to define,
 * reset and write it. Each name appears once, so the three expansions cannot disagree.
 */
#include "state/valve_state.h"

#include "state/state_list.h"

namespace tubalyx {

// ValveFlowFactor and ValveFp start at 1.0, the value that leaves whatever they multiply or divide
// unchanged. Every other entry starts at zero or false.
#define TUBALYX_VALVE(X)             \
    X(LiquidVapourPressurePa, 0.0)   \
    X(LiquidCriticalPressurePa, 0.0) \
    X(MaxDpBar, 0.0)                 \
    X(InletPressureBar, 0.0)         \
    X(VapourPressureBar, 0.0)        \
    X(CriticalPressureBar, 0.0)      \
    X(ValveMassFlowTph, 0.0)         \
    X(ValveFlowFactor, 1.0)          \
    X(ValveKv, 0.0)                  \
    X(ValveCriticalFlag, false)      \
    X(ValveFLP, 0.0)                 \
    X(ValveFp, 1.0)                  \
    X(RestrictionFL, 0.0)            \
    X(DeviceDrop, 0.0)               \
    X(CriticalFlow, 0.0)             \
    X(CriticalInletPressureBar, 0.0) \
    X(ValvePowerW, 0.0)              \
    X(ValvePipeVelocity, 0.0)

TUBALYX_VALVE(TUBALYX_STATE_DEFINE)

void state_detail::ResetValveState() { TUBALYX_VALVE(TUBALYX_STATE_RESET) }

void state_detail::WriteValveState(std::string& out) { TUBALYX_VALVE(TUBALYX_STATE_WRITE) }

}  // namespace tubalyx
