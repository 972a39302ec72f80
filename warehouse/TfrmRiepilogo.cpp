#include "warehouse/TfrmRiepilogo.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "app/TfrmMenuRiepilogo.h"
#include "common/Controls.h"
#include "common/Fonts.h"
#include "common/TextRoutines.h"

TfrmRiepilogo::TfrmRiepilogo(QWidget* owner) : DialogForm(QStringLiteral("frmRiepilogo"), owner) {
  setCaption(QStringLiteral(" Velontra Pro - Inventario Merce"));
  setClientSize(640, 420);
  const QFont text = Fonts::verdana(12);
  MakeLabel(this, "lblTipologia", QStringLiteral("Tipologia selezionata:"), {20, 20, 190, 24}, text);
  titTipologia = MakeLabel(this, "titTipologia", QStringLiteral("Tutti gli articoli in magazzino."), {210, 20, 410, 24},
                           Fonts::verdana(12, true), Colors::crimson());
  lstRecords = new QListWidget(this);
  lstRecords->setObjectName(QStringLiteral("lstRecords"));
  lstRecords->setGeometry(20, 56, 600, 250);
  QLabel* notice = MakeLabel(this, "lblAvviso",
                             QStringLiteral("Il calcolo dell'inventario non è ancora disponibile in questa versione "
                                            "del programma."),
                             {20, 316, 600, 44}, text);
  notice->setWordWrap(true);
  CommandButton* btnEsci = MakeButton(this, "btnEsci", QStringLiteral("Esci"), {510, 370, 110, 34});
  connect(btnEsci, &QPushButton::clicked, this, [this] { btnEsciClick(); });
  centerOnScreen();
}

void TfrmRiepilogo::FormShow() {
  // The type typed into the menu; blanks only mean every article.
  const QString type = TrimText(Control<QLineEdit>(frmMenuRiepilogo, QStringLiteral("txtTipologia"))->text());
  titTipologia->setText(type.isEmpty() ? QStringLiteral("Tutti gli articoli in magazzino.") : type);
}

void TfrmRiepilogo::FormClose() {
  lstRecords->clear();
  Control<QLabel>(frmMenuRiepilogo, QStringLiteral("lblAttendere"))->hide();
}

void TfrmRiepilogo::btnEsciClick() { close(); }
