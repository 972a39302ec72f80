/*
 * Drives the plant editor window of each family through the commands that open other windows,
 * checking what each dialog receives and what comes back into the editor. Every test starts from a
 * fresh TestEnv in init and drops it in cleanup, and opens the family's window through open, which
 * keeps it in w for click and the control lookups. Dialog behaviour is scripted by assigning
 * env->ui.modalHandlers before the click; the handler reads or fills the dialog it is given, and
 * the test then checks env->ui.modalsShown, the captured values and the editor's controls.
 */
#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "clients/ClientRecord.h"
#include "common/RecordLayout.h"
#include "tests/plants/PlantFixtures.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// What the client pick writes into a plant editor, from the client below.
const QList<QPair<QString, QString>> kPickedTexts{
    {"txtCognomeResp", "Rossi"},         {"txtNomeResp", "Mario"},        {"txtCodFiscResp", "RSSMRA80A01F205X"},
    {"txtRagioneResp", "Termo & Co."},   {"txtIvaResp", "01234567890"},   {"txtIndirizzoResp", "Via Roma"},
    {"txtNumResp", "12"},                {"txtComuneResp", "Milano"},     {"txtProvResp", "MI"},
    {"txtFabbricante", "Riello"},        {"txtModello", "RS 35"},         {"txtMatricola", "M77"},
};

// A client with every field the pick reads and some it must not: owner and administrator, not
// occupant, and a third-party flag that reads neither Sì nor No.
QByteArray PickedClient() {
  Record r(RecordLayout::of(kClientRecord));
  // Every flag is cleared first, so only Proprietario and Amministratore, set below, read true and
  // Occupante reads false.
  for (const PlacedField& f : r.layout().fields())
    if (f.kind == FieldKind::Flag) r.setFlag(f.name, false);
  // Besides the fields the pick copies, Catasto, PotenzaMax, Cap and File01 are filled too, so a
  // pick that copied them would show up as a control no longer reading "old".
  const QList<QPair<const char*, const char*>> texts{
      {"Cognome", "Rossi"},     {"Nome", "Mario"},        {"CodFisc", "RSSMRA80A01F205X"}, {"Ragione", "Termo & Co."},
      {"PartitaIva", "01234567890"}, {"Indirizzo", "Via Roma"}, {"Num", "12"},            {"Comune", "Milano"},
      {"Prov", "MI"},           {"Fabbricante", "Riello"}, {"Modello", "RS 35"},          {"Matricola", "M77"},
      {"Catasto", "CAT-CLIENTE"}, {"PotenzaMax", "99"},   {"Cap", "20100"},               {"File01", "/cliente.pdf"},
  };
  for (const auto& [name, value] : texts) r.setText(QString::fromLatin1(name), QString::fromLatin1(value));
  r.setFlag("Proprietario", true);
  r.setFlag("Amministratore", true);
  r.setText("Terzo", "xx");
  // The test writes these bytes as the whole of Clienti.pro, so the file holds this single record,
  // which the search then lists at row 0.
  return r.bytes();
}
}  // namespace

// The plant editor's commands that hand over to other windows (client pick, attachments, check
// dialogs, help), its hints and its fixed texts.
class PlantCommands : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  // The editor window under test, set by open and used by click and every Control lookup.
  QWidget* w = nullptr;

  void open(const QString& marker) {
    w = PlantWindow(marker);
    ShowActive(w);
  }
  void click(const char* name) { ClickCommand(w, name); }

 private slots:
  // Each test gets a new environment with its windows created, and cleanup drops it again before
  // the next test.
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  // The client search opened by impCliente with the family's marker writes the responsible
  // party, maker, model, serial number and the title boxes, and leaves every other control of
  // the card, the attachments and the position as they were.
  void theClientPickFillsTheResponsiblePartyOnly_data() { AddPlantFamilies(); }
  void theClientPickFillsTheResponsiblePartyOnly() {
    QFETCH(QString, marker);
    const PlantFileFormat& f = PlantFormat(marker);
    open(marker);
    // Every checkbox starts checked except chkProprietario, and every other control reads "old",
    // so a box the pick sets, clears or leaves alone can each be told apart afterwards.
    for (const auto& [name, at] : f.fields) {
      QWidget* c = Control(w, name);
      if (auto* b = qobject_cast<QCheckBox*>(c))
        b->setChecked(name != "chkProprietario");
      else
        SetTextOf(c, "old");
    }
    // The position is given a value so the test can check that the pick leaves it alone.
    SetTextOf(Control(w, "lblPosizione"), "7");
    env->writeFile("Clienti.pro", PickedClient());
    QString seenMarker;
    // The handler plays the search dialog: it records the marker shown in lblMemory, runs the
    // search, then single- and double-clicks the first row, which is the client written above.
    env->ui.modalHandlers = {[&](QDialog* d) {
      seenMarker = Control<QLabel>(d, "lblMemory")->text();
      QTest::mouseClick(Control<QPushButton>(d, "btnCerca"), Qt::LeftButton);
      auto* view = Control<QListView>(d, "lstRecords");
      const QRect row = view->visualRect(view->model()->index(0, 0));
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
      QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, row.center());
    }};
    click("impCliente");
    QCOMPARE(env->ui.modalsShown, QStringList{"frmTrovaClienti"});
    QCOMPARE(seenMarker, marker);

    // The boxes the pick decides from the client's flags: Proprietario and Amministratore set,
    // Occupante cleared from its checked start, and Terzo unchecked for its "xx" text.
    const QMap<QString, bool> boxes{
        {"chkProprietario", true}, {"chkOccupante", false}, {"chkAmministratore", true}, {"chkTerzo", false}};
    for (const auto& [name, at] : f.fields) {
      QWidget* c = Control(w, name);
      if (auto* b = qobject_cast<QCheckBox*>(c)) {
        // A box missing from the map must keep the state the first loop gave it.
        QCOMPARE(b->isChecked(), boxes.value(name, name != "chkProprietario"));
        continue;
      }
      // A text control must hold the client's value if kPickedTexts lists it and "old" otherwise;
      // a failure names the control and its actual text.
      QString expected = "old";
      for (const auto& [control, text] : kPickedTexts)
        if (control == name) expected = text;
      QVERIFY2(TextOf(c) == expected, qPrintable(name + ": " + TextOf(c)));
    }
    QCOMPARE(TextOf(Control(w, "lblPosizione")), QString("7"));
    // A successful pick raises no message box.
    QVERIFY(env->ui.messages.isEmpty());
  }

  // The attached-files dialog opens with the family's marker and the card's labels, and writes
  // back into this editor, whose next save stores the files.
  void attachmentsGoThroughTheDialog_data() { AddPlantFamilies(); }
  void attachmentsGoThroughTheDialog() {
    QFETCH(QString, marker);
    const PlantFileFormat& f = PlantFormat(marker);
    open(marker);
    // The file label is padded with blanks; the dialog must receive it trimmed.
    SetTextOf(Control(w, "lblFile01"), " /dati/libretto.pdf ");
    SetTextOf(Control(w, "lblDesc01"), "Libretto");
    QString seenMarker, seenFile;
    // The handler reads what the dialog was given, fills the third row and applies, which should
    // write the row back into the editor's hidden labels.
    env->ui.modalHandlers = {[&](QDialog* d) {
      seenMarker = Control<QLabel>(d, "lblMemory")->text();
      seenFile = Control<QLineEdit>(d, "txtFile01")->text();
      Control<QLineEdit>(d, "txtDesc03")->setText("Foto");
      Control<QLineEdit>(d, "txtFile03")->setText("/dati/foto.jpg");
      QTest::mouseClick(Control<QPushButton>(d, "btnApplica"), Qt::LeftButton);
    }};
    click("cmdFile");
    QCOMPARE(env->ui.modalsShown, QStringList{"frmAllegaCartella"});
    QCOMPARE(seenMarker, marker);
    QCOMPARE(seenFile, QString("/dati/libretto.pdf"));
    QCOMPARE(TextOf(Control(w, "lblDesc03")), QString("Foto"));
    // Maker and surname are filled so the save passes its checks and reaches the file.
    SetTextOf(Control(w, "txtFabbricante"), "Riello");
    SetTextOf(Control(w, "txtCognomeResp"), "Rossi");
    click("cmdSalva");
    const QByteArray saved = env->readFile(f.file);
    // Finds the byte offset of lblFile03 within the family's record layout.
    int file03 = 0;
    for (const auto& [name, at] : f.fields)
      if (name == "lblFile03") file03 = at;
    // The field is stored as a length byte followed by the text: "/dati/foto.jpg" is 14
    // characters, so the prefix is 0x0E and 15 bytes in all are compared.
    QCOMPARE(saved.mid(file03, 15), QByteArray("\x0E/dati/foto.jpg"));
  }

  // Each row pads the value with blanks in the editor and expects the dialog field to get it
  // trimmed; the empty row checks that blanks alone hand over an empty string, and the
  // eleven-digit row shows btnCodFiscResp opening the VAT dialog for such a value.
  void checkButtonsHandTheTrimmedValueOver_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("dialogField");
    QTest::newRow("fiscal code") << "tipo1" << "txtCodFiscResp" << "RSSMRA80A01F205X" << "btnCodFiscResp"
                                 << "frmCodFisc" << "txtCodFisc";
    QTest::newRow("eleven digits open the VAT dialog")
        << "tipo2" << "txtCodFiscResp" << "01234567890" << "btnCodFiscResp" << "frmPartitaIva" << "txtPartitaIva";
    QTest::newRow("empty fiscal code") << "tipo3" << "txtCodFiscResp" << "" << "btnCodFiscResp" << "frmCodFisc"
                                       << "txtCodFisc";
    QTest::newRow("VAT number") << "tipo4" << "txtIvaResp" << "01234567890" << "btnIvaResp" << "frmPartitaIva"
                                << "txtPartitaIva";
  }
  void checkButtonsHandTheTrimmedValueOver() {
    QFETCH(QString, marker);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(QString, dialogField);
    open(marker);
    SetTextOf(Control(w, field), " " + value + "  ");
    QString seen;
    // The handler only reads the dialog field and writes nothing back, so the editor must keep its
    // padded text.
    env->ui.modalHandlers = {[&](QDialog* d) { seen = Control<QLineEdit>(d, dialogField)->text(); }};
    click(button.toLatin1().constData());
    QCOMPARE(env->ui.modalsShown, QStringList{dialog});
    QCOMPARE(seen, value);
    QCOMPARE(TextOf(Control(w, field)), " " + value + "  ");  // nothing comes back
  }

  void helpIsTheSameInEveryFamily_data() { AddPlantFamilies(); }
  void helpIsTheSameInEveryFamily() {
    QFETCH(QString, marker);
    open(marker);
    QString title, text;
    env->ui.modalHandlers = {[&](QDialog* d) {
      title = Control<QLabel>(d, "lblTitolo")->text();
      text = Control<QPlainTextEdit>(d, "txtGuida")->toPlainText();
    }};
    click("cmdGuida");
    QCOMPARE(env->ui.modalsShown, QStringList{"frmGuida"});
    QCOMPARE(title, QString("Archivio Impianti Termici."));
    // Paragraphs are separated by a blank line that may hold whitespace; empty pieces are dropped,
    // and the help must come out as exactly nine paragraphs.
    const QStringList paragraphs = text.split(QRegularExpression("\\n\\s*\\n"), Qt::SkipEmptyParts);
    QCOMPARE(paragraphs.size(), 9);
    // The first paragraph names the annexes, and paragraphs 3 to 6 name the four families in
    // family order.
    QVERIFY(paragraphs[0].contains("Allegati II, III, IV e V"));
    QVERIFY(paragraphs[3].contains("gruppi termici"));
    QVERIFY(paragraphs[4].contains("gruppi frigo"));
    QVERIFY(paragraphs[5].contains("scambiatori"));
    QVERIFY(paragraphs[6].contains("cogeneratori"));
  }

  // A command writes its hint into the status text; the background (the window, the sections,
  // their heading bars, the panels of the command bar) empties it; the fields and the status bar
  // leave it as it is.
  void hintsFollowTheMouse_data() {
    QTest::addColumn<QString>("over");
    QTest::addColumn<QString>("hint");  // "-": left as it was
    const QList<QPair<const char*, const char*>> hints{
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"btnCodFiscResp", "Controlla il codice fiscale."},
        {"btnIvaResp", "Controlla il numero di partita IVA."},
        {"impCliente", "Importa i dati del Cliente dall'archivio anagrafico."},
    };
    // Commands expect their own hint, the background widgets expect an empty status text, and the
    // remaining widgets use "-" to mean the status keeps its earlier text.
    for (const auto& [control, hint] : hints) QTest::newRow(control) << control << QString::fromUtf8(hint);
    for (const char* background : {"frmTipo1", "shpSezioneA1", "shpSezioneA2", "shpTitoloA1", "shpTitoloA2",
                                   "shpRecord", "shpImporta", "shpStampa", "shpFrecce", "shpNumerazione", "shpEsci"})
      QTest::newRow(background) << background << "";
    for (const char* other : {"txtCatasto", "chkGPL", "panStato", "panInfo", "imgCliente"})
      QTest::newRow(other) << other << "-";
  }
  void hintsFollowTheMouse() {
    QFETCH(QString, over);
    QFETCH(QString, hint);
    open("tipo1");
    auto* info = Control<QLabel>(w, "panInfo");
    // A known starting text, so a widget that leaves the status alone can be told from one that
    // empties it.
    info->setText("before");
    // frmTipo1 names the window itself, so it is not looked up as a child.
    QWidget* target = over == "frmTipo1" ? w : Control(w, over);
    // Fails when no point of the target is left uncovered by other widgets to hover over.
    QVERIFY(MoveOverUncoveredPoint(target));
    QCOMPARE(info->text(), hint == "-" ? QString("before") : hint);
  }

  void theWindowShowsItsTexts_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("unitCaption");
    QTest::newRow("tipo1") << "tipo1" << "IMPIANTO TIPO 1 (GRUPPI TERMICI)" << "txtGruppo" << "GRUPPO TERMICO GT:";
    QTest::newRow("tipo2") << "tipo2" << "IMPIANTO TIPO 2 (GRUPPI FRIGO)" << "txtGruppo" << "GRUPPO FRIGO GF:";
    QTest::newRow("tipo3") << "tipo3" << "IMPIANTO TIPO 3 (SCAMBIATORI)" << "txtScambiatore" << "SCAMBIATORE SC:";
    QTest::newRow("tipo4") << "tipo4" << "IMPIANTO TIPO 4 (COGENERATORI)" << "txtCogeneratore" << "COGENERATORE CG:";
  }
  void theWindowShowsItsTexts() {
    QFETCH(QString, marker);
    QFETCH(QString, heading);
    QFETCH(QString, unit);
    QFETCH(QString, unitCaption);
    open(marker);
    QCOMPARE(Control<QLabel>(w, "shpTitoloA1")->text(), heading);
    QCOMPARE(Control<QLabel>(w, "shpTitoloA2")->text(), QString("RESPONSABILE DELL'IMPIANTO"));
    // The caption's name is derived from the unit field: "txtGruppo" loses its first three
    // characters and becomes "capGruppo".
    auto* caption = Control<QLabel>(w, "cap" + unit.mid(3));
    QCOMPARE(caption->text(), unitCaption);
    QVERIFY(caption->font().bold());
    auto* position = Control<QLabel>(w, "lblPosizione");
    QVERIFY(position->isVisible());
    QVERIFY(position->font().bold());
    // Only the horizontal bits of the alignment are checked.
    QCOMPARE(position->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    // The attachment labels carry the data the attachment dialog edits, but they stay hidden on
    // the card.
    for (const char* hidden : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
      QVERIFY(!Control(w, hidden)->isVisible());
  }
};

VELONTRA_TEST(PlantCommands)
#include "tst_PlantCommands.moc"
