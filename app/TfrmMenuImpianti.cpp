/*
 * Builds the plant-archives menu: four white rounded boxes laid out two by two on a centred panel,
 * each with a picture and a button. The picture and the button of a box both pass the same marker,
 * "Tipo1" to "Tipo4", to ChoiceMenu::choose. choose pairs that marker with the matching frmTipo
 * window given to the base class. The help callback given to addMenuImages opens the "impianti"
 * topic of the shell's help resource.
 */
#include "app/TfrmMenuImpianti.h"

#include <QLabel>

#include "app/TfrmGuida.h"
#include "common/Controls.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/TextRoutines.h"
#include "plants/TfrmTipo1.h"
#include "plants/TfrmTipo2.h"
#include "plants/TfrmTipo3.h"
#include "plants/TfrmTipo4.h"

TfrmMenuImpianti* frmMenuImpianti = nullptr;

namespace {
// Each row sets one box. suffix names the box, picture and button, and is the marker handed to
// choose; passed through LowerAZ, it also names the picture resource.
struct PlantChoice {
  const char* suffix;  // imgTipo1, btnTipo1, marker "Tipo1"
  const char* button;
  int x, y;  // the panel's place
};
// Columns sit at x 80 and 515 and rows at y 120 and 400; with boxes of 400 by 250 this leaves gaps
// of 35 across and 30 down.
const PlantChoice kChoices[] = {
    {"Tipo1", "Apri archivio Gruppi Termici", 80, 120},
    {"Tipo2", "Apri archivio Gruppi Frigo", 515, 120},
    {"Tipo3", "Apri archivio Scambiatori", 80, 400},
    {"Tipo4", "Apri archivio Cogeneratori", 515, 400},
};
}  // namespace

// These markers must equal the suffixes in kChoices, since choose receives those suffixes; each
// lambda reads its global when called, not here.
TfrmMenuImpianti::TfrmMenuImpianti()
    : ChoiceMenu(QStringLiteral("frmMenuImpianti"), {{QStringLiteral("Tipo1"), [] { return frmTipo1; }},
                                                     {QStringLiteral("Tipo2"), [] { return frmTipo2; }},
                                                     {QStringLiteral("Tipo3"), [] { return frmTipo3; }},
                                                     {QStringLiteral("Tipo4"), [] { return frmTipo4; }}}) {
  setCaption(QStringLiteral(" Velontra Pro - Archivio Impianti Termici"));
  SetGradientBackground(this, QColor(0x2F, 0x4F, 0x4F), Qt::white);
  QWidget* panel = MakeCentredPanel(this, QStringLiteral("panContainer"), {995, 692});

  QLabel* info = MakeLabel(panel, "lblInformazioni",
                           QStringLiteral("In questo ambiente è possibile archiviare i dati relativi agli impianti "
                                          "termici per velocizzare la compilazione dei Rapporti di Controllo di "
                                          "Efficienza Energetica."),
                           {80, 24, 835, 60}, Fonts::verdana(16, true), Qt::white);
  info->setWordWrap(true);
  info->setAlignment(Qt::AlignCenter);
  addMenuImages(panel, {935, 14, 44, 44}, {943, 644, 36, 36}, [this] { imgGuidaClick(); });

  for (const PlantChoice& c : kChoices) {
    const QString suffix = QString::fromLatin1(c.suffix);
    auto* box = new QWidget(panel);
    box->setObjectName(QStringLiteral("pan") + suffix);
    box->setGeometry(c.x, c.y, 400, 250);
    box->setStyleSheet(
        QStringLiteral("#pan%1 { background: white; border: 1px solid #8FA3A3; border-radius: 10px; }").arg(suffix));
    box->setAttribute(Qt::WA_StyledBackground);
    ClickLabel* picture = MakeImage(box, QStringLiteral("img") + suffix, {136, 24, 128, 128}, Picture(LowerAZ(suffix)));
    CommandButton* button = MakeButton(box, "btn" + suffix, QString::fromUtf8(c.button), {50, 180, 300, 40});
    button->setFont(Fonts::verdana(14, true));
    connect(picture, &ClickLabel::clicked, this, [this, suffix] { choose(suffix); });
    connect(button, &QPushButton::clicked, this, [this, suffix] { choose(suffix); });
  }
}

void TfrmMenuImpianti::imgGuidaClick() {
  HelpWindowFill(this, LoadHelpTopic(QStringLiteral(":/help/app.txt"), QStringLiteral("impianti")));
}
