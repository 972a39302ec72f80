/*
 * Builds the dialog that sets the start number of one report type, and maps each report marker to
 * its configuration section. The four types live in kTypes, and TypeOf matches a marker against
 * them. NumberingSection and the dialog's section() both go through TypeOf, so the section the
 * dialog uses depends only on the marker that open() stores in lblMemory. open() creates the
 * dialog, stores the marker, puts in the type's caption and shows it modally; the unique_ptr frees
 * it when the modal run returns.
 */
#include "reports/TfrmNumerazioneAllegati.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "common/Application.h"
#include "common/Controls.h"
#include "common/Errors.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/IniFile.h"
#include "common/IntegerEntryField.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"

namespace {
struct NumberingType {
  const char* marker;
  const char* section;
  const char* caption;
};
// There is one entry per report type. Matching is by exact text, so "AllegatoII" never matches the
// "AllegatoIII" entry.
constexpr NumberingType kTypes[] = {
    {"AllegatoII", "Numerazione Allegati II", "Impostazione inizio numerazione Allegati II"},
    {"AllegatoIII", "Numerazione Allegati III", "Impostazione inizio numerazione Allegati III"},
    {"AllegatoIV", "Numerazione Allegati IV", "Impostazione inizio numerazione Allegati IV"},
    {"AllegatoV", "Numerazione Allegati V", "Impostazione inizio numerazione Allegati V"},
};

// The type of a marker, trimmed and compared exactly, case included.
const NumberingType* TypeOf(const QString& marker) {
  // Trimming first lets " AllegatoII " match, while "allegatoii" gives nullptr because the compare
  // keeps case.
  const QString m = TrimText(marker);
  for (const NumberingType& t : kTypes)
    if (m == QLatin1String(t.marker)) return &t;
  return nullptr;
}

const QString kKey = QStringLiteral("Inizio");
}  // namespace

QString NumberingSection(const QString& marker) {
  const NumberingType* t = TypeOf(marker);
  // An unknown or empty marker gives an empty QString; "AllegatoVI", for example, matches no entry
  // of kTypes.
  return t ? QString::fromLatin1(t->section) : QString();
}

TfrmNumerazioneAllegati::TfrmNumerazioneAllegati(QWidget* owner)
    : StartNumberDialog(QStringLiteral("frmNumerazioneAllegati"), owner) {
  setCaption(QStringLiteral("Impostazione inizio numerazione Allegati"));
  setClientSize(470, 390);

  // The three boxes stack down the window with 8 units between them, at 10 to 122, 130 to 192 and
  // 200 to 324. The buttons then sit from 338 to 374, within the 390 of the client height.
  auto* shpInfo = new QGroupBox(this);
  shpInfo->setObjectName(QStringLiteral("shpInfo"));
  shpInfo->setGeometry(12, 10, 446, 112);
  MakePicture(shpInfo, "imgLogo", {10, 14, 84, 84}, Picture(QStringLiteral("lavoro")));
  MakePicture(shpInfo, "imgPunto01", {104, 16, 16, 16}, Picture(QStringLiteral("info")));
  const char* const info[] = {"Utilizzare la presente funzione se si vuole", "far partire la numerazione automatica dei",
                              "Rapporti di Controllo di Efficienza Energetica", "da un numero superiore a 1."};
  // The names come out zero-padded, lblInfo01 to lblInfo04. Each line sits 22 units below the
  // last, at y 14, 36, 58 and 80.
  for (int i = 0; i < 4; ++i)
    MakeLabel(shpInfo, QStringLiteral("lblInfo%1").arg(i + 1, 2, 10, QChar(u'0')), QString::fromLatin1(info[i]),
              {126, 14 + 22 * i, 314, 20}, Fonts::verdana(11));

  auto* shpAvviso = new QGroupBox(this);
  shpAvviso->setObjectName(QStringLiteral("shpAvviso"));
  shpAvviso->setGeometry(12, 130, 446, 62);
  MakePicture(shpAvviso, "imgPunto02", {10, 12, 16, 16}, Picture(QStringLiteral("warning")));
  const char* const warning[] = {"Attenzione: per sfruttare la numerazione automatica bisogna",
                                 "premere il pulsante Nuovo prima di compilare il documento."};
  for (int i = 0; i < 2; ++i)
    MakeLabel(shpAvviso, QStringLiteral("lblAvviso%1").arg(i + 1, 2, 10, QChar(u'0')), QString::fromLatin1(warning[i]),
              {32, 10 + 20 * i, 408, 20}, Fonts::verdana(10), QColor(0x8B, 0x00, 0x00));

  auto* shpInizio = new QGroupBox(this);
  shpInizio->setObjectName(QStringLiteral("shpInizio"));
  shpInizio->setGeometry(12, 200, 446, 124);
  MakePicture(shpInizio, "imgMano", {14, 14, 96, 96}, Picture(QStringLiteral("tecnico")));
  auto* grpNumerazione = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), shpInizio);
  grpNumerazione->setObjectName(QStringLiteral("grpNumerazione"));
  grpNumerazione->setGeometry(140, 24, 280, 76);
  grpNumerazione->setFont(Fonts::verdana(11));
  auto* start = MakeEdit(grpNumerazione, QStringLiteral("txtInizio"), {20, 32, 240, 28}, Fonts::verdana(12, true));

  auto* annulla = MakeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), {12, 338, 160, 36});
  auto* applica = MakeButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), {298, 338, 160, 36});
  for (CommandButton* b : {annulla, applica}) {
    b->setFont(Fonts::verdana(11));
    b->setCursor(Qt::PointingHandCursor);
  }
  attachControls(start, annulla, applica);
  // The buttons first: a number read from the file and never entered is stored as it was read.
  setTabOrder(btnAnnulla, btnApplica);
  setTabOrder(btnApplica, txtInizio);
  btnAnnulla->setFocus();
  // Centres the dialog on its owner by shifting its centre onto the owner's centre; with no owner,
  // it keeps the position the base gave it.
  if (owner) move(owner->geometry().center() - rect().center());
}

void TfrmNumerazioneAllegati::open(QWidget* owner, const QString& marker) {
  auto dialog = std::make_unique<TfrmNumerazioneAllegati>(owner);
  // The marker goes into lblMemory before showModal, because section() reads the type from there
  // and from nothing else.
  dialog->lblMemory->setText(marker);
  // An unknown marker keeps the generic caption set in the constructor.
  if (const NumberingType* t = TypeOf(marker)) dialog->setCaption(QString::fromLatin1(t->caption));
  dialog->showModal();
}

QString TfrmNumerazioneAllegati::section() const { return NumberingSection(lblMemory->text()); }
