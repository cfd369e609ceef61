// The medical timers on the board: each wrestler's running timer in place of the team score,
// in the wrestler's colour, under a caption that names it.
#include "frmscoreboard.h"

#include "modwrestling.h"
#include "tickset/timeled.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

QString Caption(MedicalTimer timer) {
    switch (timer) {
    case MedicalTimer::Injury:
        return QCoreApplication::translate("frmScoreboard", "Injury");
    case MedicalTimer::Blood:
        return QCoreApplication::translate("frmScoreboard", "Blood");
    case MedicalTimer::Recovery:
        return QCoreApplication::translate("frmScoreboard", "Recovery");
    case MedicalTimer::HeadNeck:
        return QCoreApplication::translate("frmScoreboard", "Head/Neck");
    }
    return {};
}

} // namespace

bool frmScoreboard::UpdateMedical() {
    const bool ranOut = Medical.CatchRunOuts();
    if (ranOut) Buzzer();
    // A timer that stands shows the same until a command changes it.
    if (ranOut || Medical.AnyRunning()) ShowMedical();
    return ranOut;
}

void frmScoreboard::ShowMedical() {
    using Side = MedicalTimers::Side;
    const struct {
        Side side;
        Tickset::TimeLED* digits;
        QLabel* caption;
    } sides[] = {{Side::Home, tledHomeMedical, Label6}, {Side::Guest, tledGuestMedical, Label7}};
    for (const auto& s : sides) {
        const MedicalState& m = Medical.State(s.side);
        if (!m.Showing) {
            s.caption->setText(tr("Team"));
            s.digits->hide();
            continue;
        }
        s.caption->setText(Caption(*m.Showing));
        s.digits->setCaption(Medical.ShownNow(s.side).ToSingle());
        s.digits->show();
    }
}
