/*
 * Builds the statistics menu: two buttons, each passing a key to ChoiceMenu::choose, plus the help
 * and exit images placed by addMenuImages. The help image opens the "statistiche" topic.
 */
#include "app/TfrmMenuStats.h"

#include <QLabel>

#include "app/TfrmGuida.h"
#include "common/Controls.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "stats/TfrmStatistiche.h"
#include "stats/TfrmStatisticheRic.h"

TfrmMenuStats* frmMenuStats = nullptr;

// Maps each key to a lambda rather than to a pointer value. The global form pointer is therefore
// read when a choice is made, not when the menu is built, so a form created later is still found.
TfrmMenuStats::TfrmMenuStats()
    : ChoiceMenu(QStringLiteral("frmMenuStats"), {{QStringLiteral("fatture"), [] { return frmStatistiche; }},
                                                  {QStringLiteral("ricevute"), [] { return frmStatisticheRic; }}}) {
  setCaption(QStringLiteral(" Velontra Pro - Statistiche incassi annuali"));
  SetGradientBackground(this, QColor(0xD7, 0xD1, 0xFD), Qt::white);
  QWidget* panel = MakeCentredPanel(this, QStringLiteral("panContainer"), {995, 692});

  MakePicture(panel, "imgStatistiche", {433, 110, 128, 128}, Picture(QStringLiteral("statistiche")));
  QLabel* istruzione = MakeLabel(panel, "lblIstruzione",
                                 QStringLiteral("Premere il pulsante relativo al tipo di statistiche da visualizzare."),
                                 {100, 270, 795, 40}, Fonts::verdana(18, true), QColor(0x1F, 0x3A, 0x7A));
  istruzione->setAlignment(Qt::AlignCenter);
  CommandButton* fatture =
      MakeButton(panel, "btnStatsFatture", QStringLiteral("Statistiche fatture emesse"), {187, 350, 300, 50});
  CommandButton* ricevute =
      MakeButton(panel, "btnStatsRicevute", QStringLiteral("Statistiche ricevute emesse"), {507, 350, 300, 50});
  fatture->setFont(Fonts::verdana(15, true));
  ricevute->setFont(Fonts::verdana(15, true));
  // The first rectangle is the help image at the top right, the second the exit image at the
  // bottom right. Only the help action is passed here.
  addMenuImages(panel, {935, 14, 44, 44}, {943, 644, 36, 36}, [this] { imgGuidaClick(); });

  connect(fatture, &QPushButton::clicked, this, [this] { btnStatsFattureClick(); });
  connect(ricevute, &QPushButton::clicked, this, [this] { btnStatsRicevuteClick(); });
}

// The keys passed here must match the constructor's table, "fatture" and "ricevute".
void TfrmMenuStats::btnStatsFattureClick() { choose(QStringLiteral("fatture")); }
void TfrmMenuStats::btnStatsRicevuteClick() { choose(QStringLiteral("ricevute")); }

void TfrmMenuStats::imgGuidaClick() {
  HelpWindowFill(this, LoadHelpTopic(QStringLiteral(":/help/app.txt"), QStringLiteral("statistiche")));
}
