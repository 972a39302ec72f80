/*
 * Drives the document editor through the invoice window and through small editors built directly
 * on DocumentEditor. It checks each kind's descriptive data, the refusal of kinds whose summary
 * windows are not given, and the stored bytes of a saved invoice. It also checks numbering, the
 * windows each command opens and what they are told, the unpaid list, the loading of the paid
 * flag, and the terms written to the settings file on close. Each test gets a fresh TestEnv from
 * init, with windows created and the clock fixed at 20 January 2015, 09:30; cleanup drops it.
 * Tests that need an archive write 2015.fat before opening the editor for 2015. The helpers text
 * and set reach controls by name on the window held in w.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <cstring>
#include <new>

#include "common/ListWindow.h"
#include "documents/DocumentEditor.h"
#include "documents/DocumentKind.h"
#include "tests/documents/ToolFixtures.h"
#include "tests/support/TestMain.h"

namespace {
// Looks up the invoice editor window registered as frmFatture; tests hand it to OpenDocumentEditor
// together with a year.
QWidget* Invoices() { return WindowSet::find(QStringLiteral("frmFatture")); }

// An invoice of the archive, with its paid flag as stored.
QByteArray Invoice(const QByteArray& number, const QByteArray& paid) {
  // One archive record with the given number, a fixed date and customer, and the paid flag; tests
  // concatenate several of these to build a multi-record file.
  QByteArray r = DocumentBytes({{"txtNumFatt", number}, {"txtData", "01/02/2015"}, {"txtCliente", "Rossi"},
                                {"chkSaldata", paid}});
  // An empty flag as some files hold it: no length and no text.
  if (paid.isEmpty()) r.replace(4833, 3, QByteArray(3, '\0'));
  return r;
}

using Opener = DocumentSummaries::Opener;
// A do-nothing opener assigned to the windows a case names; only its presence matters, as the test
// never runs it.
void NoWindow(QWidget*) {}

// The summaries as a kind's class leaves them when it names only some of their windows: the
// others as the type starts them, in memory that held something else before.
DocumentSummaries NamingOnly(const QList<Opener DocumentSummaries::*>& named) {
  // The 0xA5 fill means any member the DocumentSummaries constructor leaves unset holds that
  // pattern instead of zero. The refusal is thus tested against the type's own initialisation
  // rather than against zeroed memory.
  alignas(DocumentSummaries) unsigned char memory[sizeof(DocumentSummaries)];
  std::memset(memory, 0xA5, sizeof memory);
  auto* summaries = new (memory) DocumentSummaries;
  // Pointer-to-member assignment sets exactly the listed windows; an empty list leaves all three
  // as the constructor made them.
  for (Opener DocumentSummaries::*window : named) summaries->*window = &NoWindow;
  return *summaries;
}

// An editor of a kind given its summaries, as a kind's class builds one.
class KindEditor : public DocumentEditor {
 public:
  // Kind and summaries go straight to DocumentEditor, whose construction is where an unnamed
  // window is refused. The empty overrides keep the search, unpaid, export and print commands from
  // opening anything.
  KindEditor(const DocumentKind& kind, const DocumentSummaries& summaries) : DocumentEditor(kind, summaries) {}
  void cmdTrovaClick() override {}
  void cmdSospeseClick() override {}
  void cmdEsportaClick() override {}

 protected:
  void openPrint() override {}
};
}  // namespace

// The invoice editor: the rows of the document kinds, an invoice as the file holds it, the
// invoices' numbering, the windows its commands open and the company it keeps.
class InvoiceEditor : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  // The editor window under test; each test sets it from OpenDocumentEditor before calling text or
  // set.
  QWidget* w = nullptr;

  // Both helpers find the control by name on w, so they are usable only after w is set.
  QString text(const QString& name) { return TextOf(Control(w, name)); }
  void set(const QString& name, const QString& text) { SetTextOf(Control(w, name), text); }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    // New takes the date of a fresh document from this clock, which is why anInvoiceAsStored
    // expects 20/01/2015.
    env->ui.clock = QDateTime(QDate(2015, 1, 20), QTime(9, 30));
  }
  // Dropping the environment after every test keeps files, windows and recorded messages from
  // carrying into the next one.
  void cleanup() { env.reset(); }

  // What differs between the kinds is data, one row each.
  void theKindRows_data() {
    QTest::addColumn<const DocumentKind*>("kind");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("paid");
    // own lists the commands only some kinds have; the quotes row leaves it empty.
    QTest::addColumn<QStringList>("own");
    // window, caption, extension, number, total, last box, numbering section and caption, marker,
    // article marker, the document in Save's warnings.
    QTest::newRow("preventivi") << &kQuoteKind
                                << QStringList{"frmPreventivi", " Velontra Pro - Emissione Preventivi", ".pre",
                                               "PREVENTIVO N.", "TOTALE PREVENTIVO:", "In sospeso",
                                               "Numerazione Preventivi", "Impostazione inizio numerazione preventivi",
                                               "preventivi", "pre_art_", "del preventivo"}
                                << false << QStringList{};
    // Receipts and invoices share the import button and the three summary commands.
    const QStringList own{"cmdImporta", "cmdRiepMensile", "cmdRiepTrimestrale", "cmdRiepAnnuale"};
    QTest::newRow("ricevute") << &kReceiptKind
                              << QStringList{"frmRicevute", " Velontra Pro - Emissione Ricevute", ".ric", "RICEVUTA N.",
                                             "TOTALE RICEVUTA:", "Saldata", "Numerazione Ricevute",
                                             "Impostazione inizio numerazione ricevute", "ricevute", "ric_art_",
                                             "della ricevuta"}
                              << true << own;
    QTest::newRow("fatture") << &kInvoiceKind
                             << QStringList{"frmFatture", " Velontra Pro - Emissione Fatture", ".fat", "FATTURA N.",
                                            "TOTALE FATTURA:", "Saldata", "Numerazione Fatture",
                                            "Impostazione inizio numerazione fatture", "fatture", "fat_art_",
                                            "della fattura"}
                             << true << own;
  }
  void theKindRows() {
    QFETCH(const DocumentKind*, kind);
    QFETCH(QStringList, texts);
    QFETCH(bool, paid);
    QFETCH(QStringList, own);
    QStringList actual;
    // The order of these fields must match the order of the texts in each data row, since the
    // lists are compared by position.
    for (const char* s : {kind->objectName, kind->caption, kind->extension, kind->numberCaption, kind->totalCaption,
                          kind->flagCaption, kind->numberingSection, kind->numberingCaption, kind->marker,
                          kind->articleMarker, kind->ofTheDocument})
      actual << QString::fromUtf8(s);
    QCOMPARE(actual, texts);
    // flagMeansPaid is false only for quotes, whose flag caption reads In sospeso; for receipts
    // and invoices a ticked flag means paid.
    QCOMPARE(kind->flagMeansPaid, paid);
    QStringList ownActual;
    for (const char* c : kind->ownCommands) ownActual << c;
    QCOMPARE(ownActual, own);
    QVERIFY(kind->tools);
  }

  // A kind whose bar lists the summaries but whose class leaves out a window is refused as the
  // editor is built, naming the first command left without one.
  void aListedSummaryWithoutItsWindowIsRefused_data() {
    QTest::addColumn<const DocumentKind*>("kind");
    QTest::addColumn<QList<Opener DocumentSummaries::*>>("named");
    QTest::addColumn<QString>("refused");  // empty: the editor is built
    // Pointers to the three opener members; each row combines some of them to name only part of
    // the windows.
    const auto monthly = &DocumentSummaries::monthly, quarterly = &DocumentSummaries::quarterly,
               annual = &DocumentSummaries::annual;
    for (const auto& [name, kind] : {std::pair{"ricevute", &kReceiptKind}, std::pair{"fatture", &kInvoiceKind}}) {
      // With no window named, the monthly command is reported because the first unprovided command
      // is named, in the order monthly, quarterly, annual.
      QTest::addRow("%s, none", name) << kind << QList<Opener DocumentSummaries::*>{} << "cmdRiepMensile";
      QTest::addRow("%s, no monthly", name) << kind << QList{quarterly, annual} << "cmdRiepMensile";
      QTest::addRow("%s, no quarterly", name) << kind << QList{monthly, annual} << "cmdRiepTrimestrale";
      QTest::addRow("%s, no annual", name) << kind << QList{monthly, quarterly} << "cmdRiepAnnuale";
      // An empty refusal means the editor must be built. The error then stays a null QString and
      // matches the null expected by the comparison below.
      QTest::addRow("%s, all three", name) << kind << QList{monthly, quarterly, annual} << "";
    }
  }
  void aListedSummaryWithoutItsWindowIsRefused() {
    QFETCH(const DocumentKind*, kind);
    QFETCH(QList<Opener DocumentSummaries::*>, named);
    QFETCH(QString, refused);
    QString error;
    // Only std::logic_error is caught; when construction succeeds, the editor is destroyed at the
    // end of the try block.
    try {
      KindEditor editor(*kind, NamingOnly(named));
    } catch (const std::logic_error& e) {
      error = QString::fromUtf8(e.what());
    }
    // A refused case expects, e.g., "no window for cmdRiepTrimestrale" when only monthly and
    // annual are named.
    QCOMPARE(error, refused.isEmpty() ? QString() : "no window for " + refused);
  }

  // New on an empty folder, then an invoice typed, saved, read back and saved again: the file
  // as its format gives it, byte for byte.
  void anInvoiceAsStored() {
    w = OpenDocumentEditor(Invoices(), "2015");
    QCOMPARE(w->windowTitle(), QString(" Velontra Pro - Emissione Fatture anno 2015"));
    // New on an empty folder proposes number 1, creates a zero-length 2015.fat and shows no
    // message.
    ClickCommand(w, "cmdNuovo");
    QVERIFY(env->ui.messages.isEmpty());
    QCOMPARE(text("txtNumFatt"), QString("1"));
    QCOMPARE(text("txtData"), QString("20/01/2015"));
    QVERIFY(env->exists("2015.fat"));
    QCOMPARE(env->readFile("2015.fat").size(), 0);
    for (const auto& [control, value] : QList<QPair<QString, QString>>{{"txtData", "15/01/2015"},
                                                                        {"txtCliente", "Bianchi Srl"},
                                                                        {"txtPagamento", "Bonifico 30 gg"},
                                                                        {"txtBanca", "Banca Uno"},
                                                                        {"txtQuant01", "2"},
                                                                        {"txtPrezzo01", "10,50"},
                                                                        {"txtPercSconto01", "10"},
                                                                        {"txtQuant02", "1"},
                                                                        {"txtPrezzo02", "100,00"},
                                                                        {"txtPercIva", "22"}})
      set(control, value);
    // Ticking row 2's exemption sends its amount to the exempt total instead of the taxable one.
    Control<QCheckBox>(w, "chkEs02")->setChecked(true);
    Control<QCheckBox>(w, "chkSaldata")->setChecked(true);
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastText(), kInserted);
    QCOMPARE(text("lblPosizione"), QString("1"));
    const QByteArray file = env->readFile("2015.fat");
    QCOMPARE(file.size(), kDocumentSize);
    // Row 1: 2 × 10,50 = 21,00, less 10% gives 18,90. Row 2 is exempt, so 100,00 goes to the
    // exempt total. VAT at 22% of 18,90 is 4,158, stored as 4,16; taxable plus VAT is 23,06, and
    // adding the exempt 100,00 gives 123,06. Each value is a length byte followed by its text,
    // e.g. \x0A before the ten characters of 15/01/2015.
    const QList<QPair<int, QByteArray>> expected{
        {0, "\x01" "1"},           {31, "\x0A" "15/01/2015"},  {385, "\x0B" "Bianchi Srl"},
        {667, "\x0E" "Bonifico 30 gg"}, {718, "\x09" "Banca Uno"}, {1036, "\x01" "2"},
        {1043, "\x01" "1"},        {3556, "\x05" "10,50"},     {3567, "\x06" "100,00"},
        {3886, "\x02" "10"},       {4096, "\x05" "18,90"},     {4107, "\x06" "100,00"},
        {4426, "\x02" "No"},       {4429, "\x02" "S\xEC"},     {4516, "\x05" "18,90"},
        {4527, "\x02" "22"},       {4538, "\x04" "4,16"},      {4549, "\x05" "23,06"},
        {4560, "\x06" "100,00"},   {4571, "\x06" "123,06"},    {4833, "\x02" "S\xEC"},
    };
    for (const auto& [offset, bytes] : expected) QCOMPARE(file.mid(offset, bytes.size()), bytes);
    // Every slot from 4432 to 4513, 28 in all and three bytes apart, holds a length of two and No,
    // although no control was set there.
    for (int at = 4432; at <= 4513; at += 3) QCOMPARE(file.mid(at, 3), QByteArray("\x02No"));
    // Every other byte is zero.
    QCOMPARE(file, DocumentBytes({{"txtNumFatt", "1"}, {"txtData", "15/01/2015"}, {"txtCliente", "Bianchi Srl"},
                                  {"txtPagamento", "Bonifico 30 gg"}, {"txtBanca", "Banca Uno"},
                                  {"txtQuant01", "2"}, {"txtQuant02", "1"}, {"txtPrezzo01", "10,50"},
                                  {"txtPrezzo02", "100,00"}, {"txtPercSconto01", "10"}, {"txtImporto01", "18,90"},
                                  {"txtImporto02", "100,00"}, {"chkEs02", "S\xEC"}, {"txtTotImponibile", "18,90"},
                                  {"txtPercIva", "22"}, {"txtTotImposta", "4,16"}, {"txtTotIva", "23,06"},
                                  {"txtTotEsente", "100,00"}, {"txtTotFattura", "123,06"},
                                  {"chkSaldata", "S\xEC"}}));
    // Saving the invoice already stored reports kChanged and rewrites it in place, leaving the
    // file byte for byte the same.
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(), kChanged);
    QCOMPARE(env->readFile("2015.fat"), file);
    // New followed by First reloads record 1 from the file. The ticks and the third identical save
    // then show that reading and saving again changes nothing.
    ClickCommand(w, "cmdNuovo");
    ClickCommand(w, "cmdPrimo");
    QVERIFY(Ticked(w, "chkSaldata"));
    QVERIFY(Ticked(w, "chkEs02"));
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(), kChanged);
    QCOMPARE(env->readFile("2015.fat"), file);
  }

  // After invoice 1 is saved, New proposes 2, and the position label is empty because the new card
  // has no place in the archive yet.
  void newSaveNewGivesTheNextNumber() {
    w = OpenDocumentEditor(Invoices(), "2015");
    ClickCommand(w, "cmdNuovo");
    QCOMPARE(text("txtNumFatt"), QString("1"));
    set("txtCliente", "Rossi");
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(), kInserted);
    ClickCommand(w, "cmdNuovo");
    QCOMPARE(text("txtNumFatt"), QString("2"));
    QCOMPARE(text("lblPosizione"), QString());
  }

  // Every command that opens a window: its class over the editor, what it is told, the hint of
  // the command. The editor computes nothing before or after.
  void theHandOffs_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("told");  // control=text in the window when it shows
    QTest::addColumn<QString>("hint");
    // Print alone calculates first; the others leave the totals as they were.
    QTest::newRow("search") << "cmdTrova" << 0 << "frmTrovaFatture" << QStringList{"lblMemory=fatture"}
                            << "Trova una fattura in archivio.";
    QTest::newRow("unpaid") << "cmdSospese" << 0 << "frmSospese" << QStringList{}
                            << "Visualizza il riepilogo delle fatture non saldate.";
    QTest::newRow("import") << "cmdImporta" << 0 << "frmImportaPreventivi" << QStringList{"lblMemory=fatture"}
                            << "Importa dati da preventivo.";
    QTest::newRow("print") << "cmdStampa" << 0 << "frmStampaFat" << QStringList{} << "Stampa la fattura corrente.";
    QTest::newRow("export") << "cmdEsporta" << 0 << "frmExpFatture" << QStringList{}
                            << "Esporta le fatture in archivio in un file di Microsoft Excel.";
    QTest::newRow("month") << "cmdRiepMensile" << 0 << "frmRiepMensile" << QStringList{"lblAnno=2015"}
                           << "Visualizza il riepilogo mensile delle fatture emesse.";
    QTest::newRow("quarter") << "cmdRiepTrimestrale" << 0 << "frmRiepTrimestrale" << QStringList{"lblAnno=2015"}
                             << "Visualizza il riepilogo trimestrale delle fatture emesse.";
    // The annual summary is told nothing: it reads the editor's year itself.
    QTest::newRow("year") << "cmdRiepAnnuale" << 0 << "frmRiepAnnuale" << QStringList{}
                          << "Visualizza il riepilogo annuale delle fatture emesse.";
    QTest::newRow("numbering") << "cmdNumerazione" << 0 << "frmNumerazione"
                               << QStringList{"lblMemory=fatture"}
                               << "Imposta il numero da cui si vuole far partire la numerazione delle fatture.";
    QTest::newRow("plant data") << "cmdDatiImpianto" << 0 << "frmDatiImpianto"
                                << QStringList{"lblMemory=fatture", "txtCatasto=CT 1"}
                                << "Apri la finestra per l'inserimento dei dati dell'impianto.";
    QTest::newRow("client") << "impCliente" << 0 << "frmTrovaClienti" << QStringList{"lblMemory=fatture"}
                            << "Importa i dati del Cliente dall'archivio anagrafico.";
    // impMag17 is reached on page 3, so that page is shown first. The article marker becomes
    // fat_art_17, and the padded quantity " 3 " is told as 3.
    QTest::newRow("article of row 17") << "impMag17" << 3 << "frmImportaMagazzino"
                                       << QStringList{"lblMemory=fat_art_17", "txtQuant=3"}
                                       << "Importa i dati dell'articolo dal magazzino.";
    QTest::newRow("help") << "cmdGuida" << 0 << "frmGuida"
                          << QStringList{"lblTitolo=Emissione preventivi, ricevute e fatture."}
                          << "Visualizza la pagina della guida sensibile al contesto.";
  }
  void theHandOffs() {
    QFETCH(QString, command);
    QFETCH(int, page);
    QFETCH(QString, window);
    QFETCH(QStringList, told);
    QFETCH(QString, hint);
    w = OpenDocumentEditor(Invoices(), "2015");
    static_cast<DocumentEditor*>(w)->showPage(page);
    set("txtQuant17", " 3 ");
    set("memCatasto", " CT 1 ");
    set("txtTotFattura", "9,99");
    // The padded " 3 " and " CT 1 " must arrive trimmed in the told values. The 9,99 total shows
    // whether a command recalculated.
    QVERIFY(MoveOverUncoveredPoint(Control(w, command)));
    QCOMPARE(text("panInfo"), hint);
    QStringList shown;
    QWidget* owner = nullptr;
    // The handler runs as the dialog shows. It records the dialog's parent and the text of each
    // named control, writing (none) for an absent control so the comparison fails with the name.
    env->ui.modalHandlers = {[&](QDialog* d) {
      owner = d->parentWidget();
      for (const QString& t : told) {
        const QString name = t.section('=', 0, 0);
        auto* c = d->findChild<QWidget*>(name);
        shown << name + "=" + (c ? TextOf(c) : QString("(none)"));
      }
    }};
    ClickCommand(w, command);
    // Exactly one modal window opens, and it is owned by the editor itself.
    QCOMPARE(env->ui.modalsShown, QStringList{window});
    QCOMPARE(owner, w);
    QCOMPARE(shown, told);
    // No dialog stays behind as a child of the editor once the command returns.
    QVERIFY(w->findChildren<QDialog*>().isEmpty());
    // Only print recalculates, and with no rows entered the total falls from 9,99 to 0,00.
    QCOMPARE(text("txtTotFattura"), command == "cmdStampa" ? QString("0,00") : QString("9,99"));
  }

  // The unpaid list holds the invoices whose flag reads "No", and no other.
  void theUnpaidListShowsNoOnly() {
    QByteArray archive;
    // The match is exact: lower-case no, upper-case NO, the paid value and an empty flag are all
    // excluded, leaving invoices 1 and 6.
    const QList<QByteArray> flags{"No", "S\xEC", "", "no", "NO", "No"};
    for (int i = 0; i < flags.size(); ++i) archive += Invoice(QByteArray::number(i + 1), flags[i]);
    env->writeFile("2015.fat", archive);
    w = OpenDocumentEditor(Invoices(), "2015");
    QStringList lines;
    RunTool(*env, w, "cmdSospese", [&](QDialog* d) {
      QCOMPARE(d->windowTitle(), QString("Riepilogo fatture non saldate"));
      // RunTool passes the dialog to this callback, so the lines are read while the list window is
      // showing.
      lines = static_cast<ListWindow*>(d)->lines();
    });
    QCOMPARE(lines.size(), 2);
    // Requiring the space after the number keeps, e.g., a line for invoice 10 from passing as
    // invoice 1.
    for (const QString& line : lines) QVERIFY2(line.startsWith("Fatt. n. 1 ") || line.startsWith("Fatt. n. 6 "),
                                               qPrintable(line));
  }

  // A stored flag that is neither "Sì" nor "No" loads unticked, whatever the card showed.
  void anEmptyFlagLoadsUnticked() {
    // Invoice 2 carries the zeroed flag produced by Invoice's empty case.
    env->writeFile("2015.fat", Invoice("1", "S\xEC") + Invoice("2", ""));
    w = OpenDocumentEditor(Invoices(), "2015");
    ClickCommand(w, "cmdPrimo");
    QVERIFY(Ticked(w, "chkSaldata"));
    // Moving from invoice 1, whose box is ticked, the zeroed flag of invoice 2 must clear the box
    // instead of leaving the previous tick.
    ClickCommand(w, "cmdAvanti");
    QCOMPARE(text("txtNumFatt"), QString("2"));
    QVERIFY(!Ticked(w, "chkSaldata"));
  }

  // A loaded invoice's terms and rate are what the editor keeps on close.
  void aLoadedInvoicesTermsAreKept() {
    env->writeFile("2015.fat", DocumentBytes({{"txtNumFatt", "1"}, {"txtData", "15/01/2015"},
                                              {"txtCliente", "Bianchi Srl"}, {"txtPagamento", "Bonifico 30 gg"},
                                              {"txtPercIva", "22"}}));
    // The settings file starts with other terms, Contanti and 10, so the checks below show the
    // loaded invoice's values replacing them.
    env->writeFile("Velontra.ini", "[Ditta Emittente]\r\nPagamento=Contanti\r\nAliquota Iva=10\r\n");
    w = OpenDocumentEditor(Invoices(), "2015");
    ClickCommand(w, "cmdPrimo");
    // Closing the window is the step that writes the settings file.
    w->close();
    const QByteArray ini = env->readFile("Velontra.ini");
    // Lines end in CRLF and are matched whole, so each value must sit on its own line with nothing
    // after it.
    QVERIFY(ini.contains("\r\nPagamento=Bonifico 30 gg\r\n"));
    QVERIFY(ini.contains("\r\nAliquota Iva=22\r\n"));
  }
};

VELONTRA_TEST(InvoiceEditor)
#include "tst_InvoiceEditor.moc"
