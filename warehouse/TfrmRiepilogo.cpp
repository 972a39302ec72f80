#include "warehouse/TfrmRiepilogo.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include "app/TfrmGuida.h"
#include "app/TfrmMenuRiepilogo.h"
#include "common/Controls.h"
#include "common/FieldEvents.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/ListPrintout.h"
#include "common/NumberText.h"
#include "common/SearchWindow.h"
#include "common/TextRoutines.h"
#include "common/LeftOutRecords.h"
#include "warehouse/ArticleRecord.h"

namespace {
constexpr LinePiece kLine[] = {
    {"{Codice}", 20},   {"  "},         {"{Marca} {Modello}", 35}, {"  Costo: "}, {"{Costo}", 12},
    {"  Giac. "},       {"{Giacenza}", 10}, {"  Valore: "},        {"{Valore}"},
};

const ListWindowDesign kDesign{
    "frmRiepilogo", " Velontra Pro - Inventario Merce", "Inventario merce", kArticleRecord, kArticleFile, kLine,
    nullptr,        false,                              true,               12,
};

const QString kAllArticles = QStringLiteral("Tutti gli articoli in magazzino.");
}  // namespace

TfrmRiepilogo::TfrmRiepilogo(QWidget* owner) : ListWindow(kDesign, owner) {
  // The list window's frame with the inventory's own commands: no pick, so no line about it.
  showOnlyCommands(QStringLiteral("Stampa inventario"));
  lstRecords->setGeometry(16, 148, 801, 252);

  const QFont caption = Fonts::tahoma(12);
  MakeLabel(panContainer, "lblTipologia", QStringLiteral("Tipologia selezionata:"), {16, 408, 160, 22}, caption);
  titTipologia = MakeLabel(panContainer, "titTipologia", kAllArticles, {176, 408, 350, 22}, Fonts::verdana(12, true),
                           Colors::crimson());
  MakeLabel(panContainer, "lblValore", QStringLiteral("Valore totale:"), {540, 408, 100, 22}, caption);
  lblTotale = MakeLabel(panContainer, "lblTotale", QStringLiteral("0,00"), {640, 408, 177, 22}, Fonts::verdana(12, true));
  lblTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  panInfo = MakeLabel(panContainer, "panInfo", QStringLiteral("Il presente inventario contiene 0 articoli."),
                      {16, 440, 801, 24}, Fonts::verdana(12), QColor(0x00, 0x8B, 0x8B));
  // Enter in the find box does nothing here; the list's own move to Trova is not followed.
  AttachHooks(txtTrova, {[](QKeyEvent* e) { return IsEnterKey(e); }, nullptr, nullptr, nullptr});
  ClickLabel* imgGuida = MakeImage(panContainer, QStringLiteral("imgGuida"), {777, 10, 44, 44}, Picture(QStringLiteral("guida")));
  connect(imgGuida, &ClickLabel::clicked, this, [this] { imgGuidaClick(); });
}

void TfrmRiepilogo::FormShow() {
  ListWindow::FormShow();
  lblTotale->setText(QStringLiteral("0,00"));
  // The type as typed: blanks around it count in the comparison, not in the title.
  const QString typed = Control<QLineEdit>(frmMenuRiepilogo, QStringLiteral("txtTipologia"))->text();
  const bool all = TrimText(typed).isEmpty();
  titTipologia->setText(all ? kAllArticles : TrimText(typed));

  const PlacedField& typeField = layout_.field(QStringLiteral("Tipologia"));
  const PlacedField& valueField = layout_.field(QStringLiteral("Valore"));
  Decimal total;
  int leftOut = 0;
  const bool filled = fill([&](const Record& r) {
    if (!all) {
      const QString type = r.text(typeField);
      if (type.isEmpty() || !ContainsFoldedAZ(type, typed)) return false;
    }
    // A value that is no number stays out of the list and of the total alike, so the total is
    // the sum of what is listed.
    const std::optional<Decimal> value = TextToNumber(r.text(valueField));
    try {
      if (value) {
        total = total + *value;
        return true;
      }
    } catch (const DecimalError&) {
    }
    ++leftOut;
    return false;
  });
  if (!filled) {
    lblTotale->clear();  // no total of a list that could not be read
    return;
  }
  lblTotale->setText(QStringLiteral("€ ") + PadMoneyText(NumberToText(RoundToDecimals(total, 4))));
  panInfo->setText(QStringLiteral("Il presente inventario contiene %1 articoli.").arg(count()));
  WarnLeftOutRecords(this, leftOut);
  txtTrova->setFocus();
}

void TfrmRiepilogo::FormClose() {
  ListWindow::FormClose();
  Control<QLabel>(frmMenuRiepilogo, QStringLiteral("lblAttendere"))->hide();
}

void TfrmRiepilogo::btnStampaClick() {
  ListPrintoutOptions options;
  options.question = QStringLiteral("Si vuole stampare il presente inventario?");
  options.informationNotice = true;
  options.closingLine = QStringLiteral("VALORE TOTALE: ") + TrimText(lblTotale->text());
  ListPrintout(this, QStringLiteral("Inventario merce - Tipologia: ") + TrimText(titTipologia->text()), lines(), options);
}

void TfrmRiepilogo::imgGuidaClick() {
  HelpWindowFill(this, LoadHelpTopic(QStringLiteral(":/help/app.txt"), QStringLiteral("inventario")));
}
