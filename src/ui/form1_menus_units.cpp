// Handlers of the unit pop-up menus: pressure, flow, viscosity, pipe-diameter length and
// temperature. An item writes its unit keyword into the unit field, which is the stored
// choice; the edit handlers and the input transfer convert through the unit parser. Only the
// length and temperature items convert the typed values at once.
#include <string>

#include "forms/edit.h"
#include "media/gas_mixture.h"
#include "media/reference_density.h"
#include "reports/operating_conditions.h"
#include "state/composition.h"
#include "state/keywords.h"
#include "state/medium.h"
#include "state/menu_state.h"
#include "state/selections.h"
#include "state/window_state.h"
#include "texts/language_text.h"
#include "texts/page_texts.h"
#include "texts/prompt_setters.h"
#include "texts/report_label_strings.h"
#include "ui/edit_updates.h"
#include "ui/form1.h"
#include "ui/form1_menus.h"

namespace tubalyx {

namespace {

// Ties one pressure menu item, named by its TForm1 member pointer, to the text it shows and the
// keyword it writes into the edit the menu was opened from; in every row here the two texts are
// the same.
struct PressureItem {
    TMenuItem* TForm1::*item;
    const char* caption;
    const char* keyword;
};
// ItemOf searches this table by member pointer, so the row order does not affect lookups, but the
// first row (AtA) is what an unmatched pointer falls back to.
const PressureItem kPressureItems[] = {
    {&TForm1::AtA, "ATA", "ATA"},         {&TForm1::atm, "ATM", "atm"},
    {&TForm1::ATO, "ATÖ", "ATÖ"},         {&TForm1::BarA, "BarA", "BarA"},
    {&TForm1::BarO, "BarÖ", "BarÖ"},      {&TForm1::BarG, "BarG", "BarG"},
    {&TForm1::Bary, "Bar(ü)", "Bar(ü)"},  {&TForm1::mBar, "mBar", "mBar"},
    {&TForm1::kgcm2, "kg/cm2", "kg/cm2"}, {&TForm1::lbfin2, "lbf/in2", "lbf/in2"},
    {&TForm1::mmHg, "mmHg", "mmHg"},      {&TForm1::mmVp, "mmVp", "mmVp"},
    {&TForm1::mVp, "mVp", "mVp"},         {&TForm1::Pa, "Pa", "Pa"},
    {&TForm1::kPa, "kPa", "kPa"},         {&TForm1::MPa, "MPa", "MPa"},
    {&TForm1::psi, "psi", "psi"},
};

// Where a flow item writes: the field the menu was opened from, or always maxflowsort.
enum class FlowTarget { Opener, MaxFlowUnit };
// The target and the recorded opener together choose which edit receives the keyword; see
// ChooseFlowUnit for the cases.
struct FlowItem {
    TMenuItem* TForm1::*item;
    const char* caption;
    const char* keyword;
    FlowTarget target;
    bool applyFlowUnit;  // a normal or standard volume: the reference density follows
};
// Short aliases so that each table row fits on one line.
constexpr FlowTarget kOpener = FlowTarget::Opener, kMax = FlowTarget::MaxFlowUnit;
// The keyword can differ from the caption: the US gallon rows show "USgph" but write "usgph". Only
// the Nm3/h, Nliter/h, Standard_m3 and MMSCFD rows have applyFlowUnit set.
const FlowItem kFlowItems[] = {
    {&TForm1::lh, "liter/h", "liter/h", kOpener, false},
    {&TForm1::litermin1, "liter/min", "liter/min", kMax, false},
    {&TForm1::ls1, "liter/s", "liter/s", kOpener, false},
    {&TForm1::m3h, "m3/h", "m3/h", kOpener, false},
    {&TForm1::m3min, "m3/min", "m3/min", kMax, false},
    {&TForm1::m3s1, "m3/s", "m3/s", kMax, false},
    {&TForm1::gph1, "USgph", "usgph", kMax, false},
    {&TForm1::gpm, "USgpm", "usgpm", kOpener, false},
    {&TForm1::gps1, "USgps", "usgps", kMax, false},
    {&TForm1::ft3h1, "ft3/h", "ft3/h", kMax, false},
    {&TForm1::ft3min, "ft3/min", "ft3/min", kOpener, false},
    {&TForm1::ft3s1, "ft3/s", "ft3/s", kMax, false},
    {&TForm1::kgh, "kg/h", "kg/h", kOpener, false},
    {&TForm1::kgmin1, "kg/min", "kg/min", kMax, false},
    {&TForm1::kgs, "kg/s", "kg/s", kOpener, false},
    {&TForm1::tonh, "ton/h", "ton/h", kOpener, false},
    {&TForm1::tonmin1, "ton/min", "ton/min", kMax, false},
    {&TForm1::tons1, "ton/s", "ton/s", kMax, false},
    {&TForm1::nm3h, "Nm3/h", "Nm3/h", kOpener, true},
    {&TForm1::Nm3min1, "Nm3/min", "Nm3/min", kMax, false},
    {&TForm1::Nm3s1, "Nm3/s", "Nm3/s", kMax, false},
    {&TForm1::nlh, "Nliter/h", "Nliter/h", kOpener, true},
    {&TForm1::Nlitermin1, "Nliter/min", "Nliter/min", kMax, false},
    {&TForm1::Mliters1, "Nliter/s", "Nliter/s", kMax, false},
    {&TForm1::Standardm3h, "Standard_m3/h", "Standard_m3/h", kOpener, true},
    {&TForm1::Standardm3min, "Standard_m3/min", "Standard_m3/min", kOpener, true},
    {&TForm1::Standardm3s, "Standard_m3/s", "Standard_m3/s", kOpener, true},
    {&TForm1::MMSCFD1, "MMSCFD", "MMSCFD", kOpener, true},
    {&TForm1::ms1, "m/s", "m/s", kOpener, false},
};

// The caption is the keyword; kinematic units get the kinematic prompt.
struct ViscosityItem {
    // Member pointer used both for the lookup and, in CaptionUnitMenus, to caption the item.
    TMenuItem* TForm1::*item;
    // Also the text written into qbgsort and into the two oil viscosity unit edits.
    const char* caption;
    // Chooses the kinematic prompt instead of the dynamic one for viscbgtextin; the first eight
    // rows of the table are dynamic and the last six are kinematic.
    bool kinematic;
};
const ViscosityItem kViscosityItems[] = {
    {&TForm1::Pas1, "Pas", false},          {&TForm1::mPas1, "mPas", false},
    {&TForm1::PasE61, "Pas*E-6", false},    {&TForm1::Nsm21, "Ns/m2", false},
    {&TForm1::Nsm2E61, "Ns/m2*E-6", false}, {&TForm1::Poise1, "Poise", false},
    {&TForm1::cPoise1, "cPoise", false},    {&TForm1::cP1, "cP", false},
    {&TForm1::m2s1, "m2/s", true},          {&TForm1::mm2s, "mm2/s", true},
    {&TForm1::Stoke1, "Stokes", true},      {&TForm1::St1, "St", true},
    {&TForm1::cStokes1, "cStokes", true},   {&TForm1::cSt1, "cSt", true},
};

// Used for length and temperature, where one keyword is both the menu caption and the caption
// written into the unit field.
struct KeywordItem {
    TMenuItem* TForm1::*item;
    const char* keyword;
};
// The pointers come from the shared kUnit constants, so LengthFactor's comparison with
// kUnitMillimetre matches the caption set here; every other length keyword gets the inch factor
// there.
const KeywordItem kLengthItems[] = {{&TForm1::mm1, kUnitMillimetre.data()},
                                    {&TForm1::inches1, kUnitInches.data()},
                                    {&TForm1::tum1, kUnitTum.data()},
                                    {&TForm1::Zoll1, kUnitZoll.data()}};
// ShownTemperatureUnit compares tempsort's caption against these same constants; any other caption
// counts as Other, and the temperatures are then neither read nor written.
const KeywordItem kTemperatureItems[] = {
    {&TForm1::C1, kUnitCelsius.data()}, {&TForm1::F1, kUnitFahrenheit.data()}, {&TForm1::K1, kUnitKelvin.data()}};

// Linear search by member pointer. For example, ItemOf(kPressureItems, &TForm1::psi) walks all 17
// rows and returns the last one.
template <class Item, std::size_t N>
const Item& ItemOf(const Item (&items)[N], TMenuItem* TForm1::*member) {
    for (const Item& i : items)
        if (i.item == member) return i;
    return items[0];  // every handler names an item of its own table
}

// A null text from the lookup gives an empty note instead of a std::string built from null.
std::string AbsolutePressureNote() {
    const char* note = TextOf(page_text::AbsolutePressureNote, LanguageLetter);
    return note ? note : "";
}

// The unit edits of the questionnaire open their menu at their own place in the window.
void PopupAtField(TPopupMenu& menu, const TControl& field, const TControl* box = nullptr) {
    // The popup position adds the form's origin, the optional box's offset and the field's offset.
    // For example, a form at (100,50), a box at (10,20) and a field at (30,40) put the menu at
    // (140,110).
    const TForm1& f = Form1();
    // Without a box, the field's Left and Top are taken as relative to the form; qbgsort passes
    // GroupBox1 because it sits inside that box.
    const int boxLeft = box ? box->Left() : 0, boxTop = box ? box->Top() : 0;
    menu.Popup(f.Left() + boxLeft + field.Left(), f.Top() + boxTop + field.Top());
}

// Records the opening edit's name in the shared PressureMenuEdit, which ChoosePressureUnit
// resolves later. An item click therefore writes into whichever edit opened the menu most
// recently.
void OpenPressureMenu(TForm1& f, TEdit& edit, bool absolute) {
    // The absolute-pressure note is shown only for absolute fields, and the caption is cleared for
    // the others so that an earlier note does not linger.
    f.frklaring->SetCaption(absolute ? AbsolutePressureNote() : std::string());
    PressureMenuEdit = edit.Name();
    PopupAtField(f.StatP, edit);
}

// Target 0 stands for maxflowsort and 1 for maxflowsortut; ChooseFlowUnit reads this value back.
void OpenFlowMenu(TForm1& f, TEdit& edit, std::uint8_t target) {
    FlowUnitTarget = target;
    PopupAtField(f.flowsortermenu, edit);
}

void ChoosePressureUnit(TForm1& f, TMenuItem* TForm1::*member) {
    const PressureItem& p = ItemOf(kPressureItems, member);
    // If no component has the recorded name, or that component is not a TEdit, nothing is written,
    // but the thermo caption below is still updated.
    if (auto* edit = dynamic_cast<TEdit*>(f.FindComponent(PressureMenuEdit))) {
        edit->SetText(p.keyword);
        // Only the absolute-pressure unit changes the pressure and temperature labels.
        if (edit == &f.abstrycksort) SetPressureTemperatureLabels();
    }
    UpdateThermoCaption();
}

void ChooseFlowUnit(TForm1& f, TMenuItem* TForm1::*member) {
    const FlowItem& q = ItemOf(kFlowItems, member);
    // The item's target overrides the opener. For example, m3/min (kMax) writes to maxflowsort
    // even when opened from maxflowsortut, while m3/h opened from maxflowsortut (target 1) writes
    // to maxflowsortut.
    if (q.target == kMax || FlowUnitTarget == 0) {
        f.maxflowsort.SetText(q.keyword);
    } else {
        f.maxflowsortut.SetText(q.keyword);
    }
    // Only the normal and standard volume rows flagged in the table run ApplyFlowUnit, and they do
    // it under RunGuarded.
    if (q.applyFlowUnit) RunGuarded(ApplyFlowUnit);
}

void ChooseViscosityUnit(TForm1& f, TMenuItem* TForm1::*member) {
    const ViscosityItem& v = ItemOf(kViscosityItems, member);
    // The two oil edits and the global ViscosityUnit copy qbgsort's text, so all of them hold one
    // unit.
    f.qbgsort.SetText(v.caption);
    f.q40bgsort.SetText(f.qbgsort.Text());
    f.q100bgsort.SetText(f.qbgsort.Text());
    ViscosityUnit = f.qbgsort.Text();
    f.viskbgtextin.SetCaption(v.kinematic ? KinematicViscosityPrompt : DynamicViscosityPrompt);
    // Mixtures also keep a unit for each row. The range check keeps MixtureRow inside the per-row
    // array, so a row of -1 or one past kMixtureRows - 1 stores nothing.
    if (MediumCode == kMediumMixture && MixtureRow >= 0 && MixtureRow < kMixtureRows)
        MixtureViscosityUnit[MixtureRow] = f.qbgsort.Text();
}

void ChooseLengthUnit(TForm1& f, TMenuItem* TForm1::*member) {
    // The caption is the stored length unit that LengthFactor reads.
    f.dstorkallsort.SetCaption(ItemOf(kLengthItems, member).keyword);
    // The prompts are updated before the pipe diameter is taken from the entry under the new unit.
    SetValveDiameterPrompt();
    SetConeDiameterPrompt();
    PipeDiameterFromEntry();
}

void ChooseTemperatureUnit(TForm1& f, TMenuItem* TForm1::*member) {
    // The old value is saved so that the mixture properties are recalculated only when the range
    // update actually moves OperatingTemperature.
    const double before = OperatingTemperature;
    const std::string keyword = ItemOf(kTemperatureItems, member).keyword;
    f.tempsort.SetCaption(keyword);
    // Runs under RunGuarded, like the mixture recalculation after it.
    RunGuarded(UpdateTemperatureRange);
    if (OperatingTemperature != before) RunGuarded([] { CalcMixtureProperties(4); });
    // Only the Celsius item refreshes the thermo caption.
    if (keyword == kUnitCelsius) UpdateThermoCaption();
}

}  // namespace

// Gives every item of the five menus its caption from the tables. The length and temperature items
// show the same keyword that their handlers write into the unit field.
void CaptionUnitMenus() {
    TForm1& f = Form1();
    for (const PressureItem& p : kPressureItems) (f.*p.item)->SetCaption(p.caption);
    for (const FlowItem& q : kFlowItems) (f.*q.item)->SetCaption(q.caption);
    for (const ViscosityItem& v : kViscosityItems) (f.*v.item)->SetCaption(v.caption);
    for (const KeywordItem& l : kLengthItems) (f.*l.item)->SetCaption(l.keyword);
    for (const KeywordItem& t : kTemperatureItems) (f.*t.item)->SetCaption(t.keyword);
}

// ---- the openers ----

void TForm1::abstrycksortClick(TControl*) { OpenPressureMenu(*this, abstrycksort, true); }
// Both this field and the critical-pressure field below open the menu with the absolute-pressure
// note.
void TForm1::angtrycksortClick(TControl*) { OpenPressureMenu(*this, angtrycksort, true); }
void TForm1::krittrycksortClick(TControl*) { OpenPressureMenu(*this, krittrycksort, true); }
// Differential pressures are differences, not absolute pressures: no note.
void TForm1::difftryckmaxsortClick(TControl*) { OpenPressureMenu(*this, difftryckmaxsort, false); }
// The limit fields and the pressure-loss field follow the differential-pressure rule of no note.
void TForm1::difftryckmaxmaxgrsortClick(TControl*) { OpenPressureMenu(*this, difftryckmaxmaxgrsort, false); }
void TForm1::difftryckmaxmingrsortClick(TControl*) { OpenPressureMenu(*this, difftryckmaxmingrsort, false); }
void TForm1::tryckforlmaxsortClick(TControl*) { OpenPressureMenu(*this, tryckforlmaxsort, false); }
// These two openers set the target that decides which flow edit an Opener item writes to.
void TForm1::maxflowsortClick(TControl*) { OpenFlowMenu(*this, maxflowsort, 0); }
void TForm1::maxflowsortutClick(TControl*) { OpenFlowMenu(*this, maxflowsortut, 1); }
// qbgsort lies inside GroupBox1, so the box offset is added to place the menu.
void TForm1::qbgsortClick(TControl*) { PopupAtField(qsortmenu, qbgsort, &GroupBox1); }
void TForm1::dstorkallsortClick(TControl*) { PopupAtField(lngdsortmenu, dstorkallsort); }
void TForm1::tempsortClick(TControl*) { PopupAtField(tempsortMenu, tempsort); }

// ---- the items ----

void TForm1::AtAClick(TControl*) { ChoosePressureUnit(*this, &TForm1::AtA); }
// Each item handler passes its own member pointer; a pointer missing from the table would silently
// select the table's first row.
void TForm1::atmClick(TControl*) { ChoosePressureUnit(*this, &TForm1::atm); }
void TForm1::ATOClick(TControl*) { ChoosePressureUnit(*this, &TForm1::ATO); }
void TForm1::BarAClick(TControl*) { ChoosePressureUnit(*this, &TForm1::BarA); }
void TForm1::BarOClick(TControl*) { ChoosePressureUnit(*this, &TForm1::BarO); }
void TForm1::BarGClick(TControl*) { ChoosePressureUnit(*this, &TForm1::BarG); }
void TForm1::BaryClick(TControl*) { ChoosePressureUnit(*this, &TForm1::Bary); }
void TForm1::mBarClick(TControl*) { ChoosePressureUnit(*this, &TForm1::mBar); }
void TForm1::kgcm2Click(TControl*) { ChoosePressureUnit(*this, &TForm1::kgcm2); }
void TForm1::lbfin2Click(TControl*) { ChoosePressureUnit(*this, &TForm1::lbfin2); }
void TForm1::mmHgClick(TControl*) { ChoosePressureUnit(*this, &TForm1::mmHg); }
void TForm1::mmVpClick(TControl*) { ChoosePressureUnit(*this, &TForm1::mmVp); }
void TForm1::mVpClick(TControl*) { ChoosePressureUnit(*this, &TForm1::mVp); }
void TForm1::PaClick(TControl*) { ChoosePressureUnit(*this, &TForm1::Pa); }
void TForm1::kPaClick(TControl*) { ChoosePressureUnit(*this, &TForm1::kPa); }
void TForm1::MPaClick(TControl*) { ChoosePressureUnit(*this, &TForm1::MPa); }
void TForm1::psiClick(TControl*) { ChoosePressureUnit(*this, &TForm1::psi); }

// The flow handlers pass only their item; the destination edit is decided in ChooseFlowUnit from
// the table row and the recorded opener.
void TForm1::lhClick(TControl*) { ChooseFlowUnit(*this, &TForm1::lh); }
void TForm1::litermin1Click(TControl*) { ChooseFlowUnit(*this, &TForm1::litermin1); }
void TForm1::ls1Click(TControl*) { ChooseFlowUnit(*this, &TForm1::ls1); }
void TForm1::m3hClick(TControl*) { ChooseFlowUnit(*this, &TForm1::m3h); }
void TForm1::m3minClick(TControl*) { ChooseFlowUnit(*this, &TForm1::m3min); }
void TForm1::m3s1Click(TControl*) { ChooseFlowUnit(*this, &TForm1::m3s1); }
void TForm1::gph1Click(TControl*) { ChooseFlowUnit(*this, &TForm1::gph1); }
void TForm1::gpmClick(TControl*) { ChooseFlowUnit(*this, &TForm1::gpm); }
void TForm1::gps1Click(TControl*) { ChooseFlowUnit(*this, &TForm1::gps1); }
void TForm1::ft3h1Click(TControl*) { ChooseFlowUnit(*this, &TForm1::ft3h1); }
void TForm1::ft3minClick(TControl*) { ChooseFlowUnit(*this, &TForm1::ft3min); }
void TForm1::ft3s1Click(TControl*) { ChooseFlowUnit(*this, &TForm1::ft3s1); }
void TForm1::kghClick(TControl*) { ChooseFlowUnit(*this, &TForm1::kgh); }
void TForm1::kgmin1Click(TControl*) { ChooseFlowUnit(*this, &TForm1::kgmin1); }
void TForm1::kgsClick(TControl*) { ChooseFlowUnit(*this, &TForm1::kgs); }
void TForm1::tonhClick(TControl*) { ChooseFlowUnit(*this, &TForm1::tonh); }
void TForm1::tonmin1Click(TControl*) { ChooseFlowUnit(*this, &TForm1::tonmin1); }
void TForm1::tons1Click(TControl*) { ChooseFlowUnit(*this, &TForm1::tons1); }
void TForm1::nm3hClick(TControl*) { ChooseFlowUnit(*this, &TForm1::nm3h); }
void TForm1::Nm3min1Click(TControl*) { ChooseFlowUnit(*this, &TForm1::Nm3min1); }
void TForm1::Nm3s1Click(TControl*) { ChooseFlowUnit(*this, &TForm1::Nm3s1); }
void TForm1::nlhClick(TControl*) { ChooseFlowUnit(*this, &TForm1::nlh); }
void TForm1::Nlitermin1Click(TControl*) { ChooseFlowUnit(*this, &TForm1::Nlitermin1); }
void TForm1::Mliters1Click(TControl*) { ChooseFlowUnit(*this, &TForm1::Mliters1); }
void TForm1::Standardm3hClick(TControl*) { ChooseFlowUnit(*this, &TForm1::Standardm3h); }
void TForm1::Standardm3minClick(TControl*) { ChooseFlowUnit(*this, &TForm1::Standardm3min); }
void TForm1::Standardm3sClick(TControl*) { ChooseFlowUnit(*this, &TForm1::Standardm3s); }
void TForm1::MMSCFD1Click(TControl*) { ChooseFlowUnit(*this, &TForm1::MMSCFD1); }
void TForm1::ms1Click(TControl*) { ChooseFlowUnit(*this, &TForm1::ms1); }

// Each viscosity item also updates the per-row mixture unit when the medium is a mixture.
void TForm1::Pas1Click(TControl*) { ChooseViscosityUnit(*this, &TForm1::Pas1); }
void TForm1::mPas1Click(TControl*) { ChooseViscosityUnit(*this, &TForm1::mPas1); }
void TForm1::PasE61Click(TControl*) { ChooseViscosityUnit(*this, &TForm1::PasE61); }
void TForm1::Nsm21Click(TControl*) { ChooseViscosityUnit(*this, &TForm1::Nsm21); }
void TForm1::Nsm2E61Click(TControl*) { ChooseViscosityUnit(*this, &TForm1::Nsm2E61); }
void TForm1::Poise1Click(TControl*) { ChooseViscosityUnit(*this, &TForm1::Poise1); }
void TForm1::cPoise1Click(TControl*) { ChooseViscosityUnit(*this, &TForm1::cPoise1); }
void TForm1::cP1Click(TControl*) { ChooseViscosityUnit(*this, &TForm1::cP1); }
void TForm1::m2s1Click(TControl*) { ChooseViscosityUnit(*this, &TForm1::m2s1); }
void TForm1::mm2sClick(TControl*) { ChooseViscosityUnit(*this, &TForm1::mm2s); }
void TForm1::Stoke1Click(TControl*) { ChooseViscosityUnit(*this, &TForm1::Stoke1); }
void TForm1::St1Click(TControl*) { ChooseViscosityUnit(*this, &TForm1::St1); }
void TForm1::cStokes1Click(TControl*) { ChooseViscosityUnit(*this, &TForm1::cStokes1); }
void TForm1::cSt1Click(TControl*) { ChooseViscosityUnit(*this, &TForm1::cSt1); }

// The length items recaption the unit field and take the pipe diameter again from the entry.
void TForm1::mm1Click(TControl*) { ChooseLengthUnit(*this, &TForm1::mm1); }
void TForm1::inches1Click(TControl*) { ChooseLengthUnit(*this, &TForm1::inches1); }
void TForm1::tum1Click(TControl*) { ChooseLengthUnit(*this, &TForm1::tum1); }
void TForm1::Zoll1Click(TControl*) { ChooseLengthUnit(*this, &TForm1::Zoll1); }

// The temperature items may trigger a mixture recalculation when the operating temperature
// changes.
void TForm1::C1Click(TControl*) { ChooseTemperatureUnit(*this, &TForm1::C1); }
void TForm1::F1Click(TControl*) { ChooseTemperatureUnit(*this, &TForm1::F1); }
void TForm1::K1Click(TControl*) { ChooseTemperatureUnit(*this, &TForm1::K1); }

}  // namespace tubalyx
