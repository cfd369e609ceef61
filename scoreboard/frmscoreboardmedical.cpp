// The medical timers on the board: each wrestler's running timer in place of the team score,
// in the wrestler's colour, under a caption that names it.
#include "frmscoreboard.h"

#include "modwrestling.h"
#include "tickset/timeled.h"

#include <QLabel>

namespace {

QString Caption(MedicalTimer timer) {
    switch (timer) {
    case MedicalTimer::Injury:
        return QStringLiteral("Injury");
    case MedicalTimer::Blood:
        return QStringLiteral("Blood");
    case MedicalTimer::Recovery:
        return QStringLiteral("Recovery");
    case MedicalTimer::HeadNeck:
        return QStringLiteral("Head/Neck");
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
            s.caption->setText(QStringLiteral("Team"));
            s.digits->hide();
            continue;
        }
        s.caption->setText(Caption(*m.Showing));
        s.digits->setCaption(Medical.ShownNow(s.side).ToSingle());
        s.digits->show();
    }
}
