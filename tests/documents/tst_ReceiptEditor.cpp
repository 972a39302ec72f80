#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMap>
#include <QTest>
#include <array>

#include "app/TfrmAvvio.h"
#include "documents/DocumentKind.h"
#include "tests/documents/DocumentFixtures.h"
#include "tests/support/TestMain.h"

namespace {
// What receipts and invoices have that quotes do not, as the user meets it.
struct PaidKind {
  int kind;           // in DocumentKindCases()
  QString menuImage;  // the main menu's command
  QString numberingCaption;
  QList<QPair<QString, QString>> hints;  // of the kind's own commands
  QString monthly, quarterly, annual;    // the summary windows
};

const QList<PaidKind>& PaidKinds() {
  static const QList<PaidKind> kinds{
      {1, "imgRicevute", "Impostazione inizio numerazione ricevute",
       {{"cmdImporta", "Importa dati da preventivo."},
        {"cmdRiepMensile", "Visualizza il riepilogo mensile delle ricevute emesse."},
        {"cmdRiepTrimestrale", "Visualizza il riepilogo trimestrale delle ricevute emesse."},
        {"cmdRiepAnnuale", "Visualizza il riepilogo annuale delle ricevute emesse."}},
       "frmRiepMensileRic", "frmRiepTrimestraleRic", "frmRiepAnnualeRic"},
      {2, "imgFatture", "Impostazione inizio numerazione fatture",
       {{"cmdImporta", "Importa dati da preventivo."},
        {"cmdRiepMensile", "Visualizza il riepilogo mensile delle fatture emesse."},
        {"cmdRiepTrimestrale", "Visualizza il riepilogo trimestrale delle fatture emesse."},
        {"cmdRiepAnnuale", "Visualizza il riepilogo annuale delle fatture emesse."}},
       "frmRiepMensile", "frmRiepTrimestrale", "frmRiepAnnuale"},
  };
  return kinds;
}

const PaidKind& Paid() {
  QFETCH_GLOBAL(int, documentKind);
  for (const PaidKind& k : PaidKinds())
    if (k.kind == documentKind) return k;
  qFatal("not a paid kind");
}
const DocumentKind& KindRow() {
  QFETCH_GLOBAL(int, documentKind);
  return *std::array{&kQuoteKind, &kReceiptKind, &kInvoiceKind}[documentKind];
}

QWidget* Receipts() { return DocumentEditorWindow(); }
QWidget* OpenReceipts(const QString& year = QStringLiteral("2014")) { return OpenDocumentEditor(Receipts(), year); }

// The record of a document built from its texts, with its paid flag.
QByteArray Receipt(const QString& number, bool paid) {
  return DocumentBytes({{"txtNumFatt", number.toLatin1()}, {"txtData", "01/02/2014"}, {"txtCliente", "Rossi"},
                        {"chkSaldata", paid ? QByteArray("S\xEC") : QByteArray("No")}});
}
}  // namespace

// What the receipt and invoice editors have beyond what every document editor shares: their
// words, their own commands and windows, and their archives as the stored files give them.
class ReceiptEditor : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  QWidget* w = nullptr;

  QString text(const QString& name) { return TextOf(Control(w, name)); }
  void set(const QString& name, const QString& text) { SetTextOf(Control(w, name), text); }

 private slots:
  void initTestCase_data() {
    QTest::addColumn<int>("documentKind");
    QTest::newRow("receipts") << 1;
    QTest::newRow("invoices") << 2;
  }
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    env->ui.clock = QDateTime(QDate(2026, 2, 9), QTime(11, 0));
  }
  void cleanup() { env.reset(); }

  // The main menu's command shows the editor on its start panel.
  void theMainMenuShowsTheEditor() {
    ShowActive(frmAvvio);
    QTest::mouseClick(Control(frmAvvio, Paid().menuImage), Qt::LeftButton);
    w = Receipts();
    QVERIFY(w->isVisible());
    QVERIFY(!frmAvvio->isVisible());
    QCOMPARE(w->windowTitle(), CurrentKind().caption);
    QVERIFY(Control(w, "panAvvio")->isVisible());
    QCOMPARE(text("txtAnno"), QString("2026"));
  }

  // The kind's words on the card and on its own commands.
  void theKindsWords() {
    w = OpenReceipts();
    QCOMPARE(w->windowTitle(), CurrentKind().caption + " anno 2014");
    QCOMPARE(text("capNumFatt"), CurrentKind().numberCaption);
    QCOMPARE(text("capTotFattura"), CurrentKind().totalCaption);
    QCOMPARE(Control<QCheckBox>(w, "chkSaldata")->text(), QString("Saldata"));
    for (const auto& [control, hint] : Paid().hints) {
      QVERIFY(MoveOverUncoveredPoint(Control(w, control)));
      QCOMPARE(TextOf(Control(w, "panInfo")), hint);
    }
  }

  // The words of windows that come later: the numbering dialog's caption and the article
  // picker's markers.
  void theWordsOfTheWindowsToCome() {
    QCOMPARE(QString(KindRow().numberingCaption), Paid().numberingCaption);
    QCOMPARE(QString(KindRow().articleMarker) + Row(30), CurrentKind().articleMarker + "30");
  }

  // The commands of the bar, left to right, side by side within the card's width.
  void theCommandBar() {
    w = OpenReceipts();
    const QStringList order{"cmdNuovo",    "cmdSalva",       "cmdTrova",       "cmdSospese",     "cmdImporta",
                            "cmdStampa",   "cmdPrimo",       "cmdIndietro",    "lblPosizione",   "cmdAvanti",
                            "cmdUltimo",   "cmdNumerazione", "cmdEsporta",     "cmdRiepMensile", "cmdRiepTrimestrale",
                            "cmdRiepAnnuale", "cmdGuida",    "cmdEsci"};
    QWidget* card = Control(w, "panContainer");
    int right = card->mapTo(w, QPoint(0, 0)).x();
    for (const QString& name : order) {
      QWidget* c = Control(w, name);
      QVERIFY2(c->isVisible(), qPrintable(name));
      const int x = c->mapTo(w, QPoint(0, 0)).x();
      QVERIFY2(x >= right, qPrintable(name + " is out of order or covers the command before it"));
      right = x + c->width();
    }
    QVERIFY(right <= card->mapTo(w, QPoint(card->width(), 0)).x());
  }

  // The kind's own commands: a new window owned by the editor, told what it needs, shown and
  // freed. The editor checks nothing before and computes nothing after: a card that would not
  // compute stays as it is, totals included.
  void theOwnCommandsOpenTheirWindows_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("readsArchive");
    // The window: the import, or the kind's summary of that period. The annual summary has no
    // lblAnno: it reads the editor's year itself and lists the year at once, creating the missing
    // archive empty.
    QTest::newRow("import: it asks for its own year") << "cmdImporta" << "frmImportaPreventivi" << "marker" << ""
                                                       << false;
    QTest::newRow("month") << "cmdRiepMensile" << "monthly" << "" << "2014" << false;
    QTest::newRow("quarter") << "cmdRiepTrimestrale" << "quarterly" << "" << "2014" << false;
    QTest::newRow("year: it reads the editor's year itself") << "cmdRiepAnnuale" << "annual" << "" << "" << true;
  }
  void theOwnCommandsOpenTheirWindows() {
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(QString, marker);
    QFETCH(QString, year);
    QFETCH(bool, readsArchive);
    const QMap<QString, QString> summaries{
        {"monthly", Paid().monthly}, {"quarterly", Paid().quarterly}, {"annual", Paid().annual}};
    window = summaries.value(window, window);
    if (marker == "marker") marker = CurrentKind().marker;
    w = OpenReceipts("2014");
    set("txtQuant03", "2");
    set("txtPrezzo03", "1,2,3");
    set("txtTotFattura", "9,99");
    QString givenMarker, givenYear;
    QWidget* owner = nullptr;
    env->ui.modalHandlers = {[&](QDialog* d) {
      if (auto* label = d->findChild<QLabel*>("lblMemory")) givenMarker = label->text();
      if (auto* label = d->findChild<QLabel*>("lblAnno")) givenYear = label->text();
      owner = d->parentWidget();
    }};
    ClickCommand(w, command);
    QCOMPARE(env->ui.modalsShown, QStringList{window});
    QCOMPARE(givenMarker, marker);
    QCOMPARE(givenYear, year);
    QCOMPARE(owner, w);
    QVERIFY(w->findChildren<QDialog*>().isEmpty());
    QVERIFY(env->ui.messages.isEmpty());
    QCOMPARE(text("txtPrezzo03"), QString("1,2,3"));
    QCOMPARE(text("txtTotFattura"), QString("9,99"));
    QCOMPARE(env->exists(Archive()), readsArchive);
  }

  // A document as the file holds it, byte for byte; read back and saved again, the file stays.
  void aReceiptAsStored() {
    w = OpenReceipts("2014");
    ClickCommand(w, "cmdNuovo");
    for (const auto& [control, value] : QList<QPair<QString, QString>>{{"txtData", "05/03/2014"},
                                                                        {"txtCliente", "Rossi Mario"},
                                                                        {"txtQuant01", "2"},
                                                                        {"txtCodice01", "ART1"},
                                                                        {"txtDesc01", "Filtro aria"},
                                                                        {"txtPrezzo01", "12,50"},
                                                                        {"txtPercSconto01", "10"},
                                                                        {"txtPercIva", "22"}})
      set(control, value);
    Control<QCheckBox>(w, "chkSaldata")->setChecked(true);
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(), kInserted);
    const QByteArray file = env->readFile(Archive());
    QCOMPARE(file.size(), kDocumentSize);
    const QList<QPair<int, QByteArray>> expected{
        {0, "\x01" "1"},           {385, "\x0B" "Rossi Mario"}, {1036, "\x01" "2"},      {1246, "\x04" "ART1"},
        {1876, "\x0B" "Filtro aria"}, {3556, "\x05" "12,50"},   {3886, "\x02" "10"},     {4096, "\x05" "22,50"},
        {4426, "\x02" "No"},       {4516, "\x05" "22,50"},      {4527, "\x02" "22"},     {4538, "\x04" "4,95"},
        {4549, "\x05" "27,45"},    {4560, "\x04" "0,00"},       {4571, "\x05" "27,45"},  {4833, "\x02" "S\xEC"},
    };
    for (const auto& [offset, bytes] : expected) QCOMPARE(file.mid(offset, bytes.size()), bytes);
    QCOMPARE(file, DocumentBytes({{"txtNumFatt", "1"}, {"txtData", "05/03/2014"}, {"txtCliente", "Rossi Mario"},
                                  {"txtQuant01", "2"}, {"txtCodice01", "ART1"}, {"txtDesc01", "Filtro aria"},
                                  {"txtPrezzo01", "12,50"}, {"txtPercSconto01", "10"}, {"txtImporto01", "22,50"},
                                  {"txtTotImponibile", "22,50"}, {"txtPercIva", "22"}, {"txtTotImposta", "4,95"},
                                  {"txtTotIva", "27,45"}, {"txtTotEsente", "0,00"}, {"txtTotFattura", "27,45"},
                                  {"chkSaldata", "S\xEC"}}));
    ClickCommand(w, "cmdNuovo");
    ClickCommand(w, "cmdPrimo");
    QVERIFY(Ticked(w, "chkSaldata"));
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(), kChanged);
    QCOMPARE(env->readFile(Archive()), file);
  }

  // The number counts the documents of the archive open, from the kind's own start,
  // with today's year when the configuration asks for it in exactly those words.
  void numbering_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("number");
    QTest::newRow("today's year, not the archive's")
        << QByteArray("[KIND]\r\nInizio=100\r\nIndicazione Anno Solare=S\xEC\r\n") << 12 << "112/2015";
    QTest::newRow("si") << QByteArray("[KIND]\r\nInizio=100\r\nIndicazione Anno Solare=si\r\n") << 12
                        << "112";
    QTest::newRow("SI") << QByteArray("[KIND]\r\nInizio=100\r\nIndicazione Anno Solare=SI\r\n") << 12
                        << "112";
    QTest::newRow("the quotes' numbering is not this kind's")
        << QByteArray("[Numerazione Preventivi]\r\nInizio=100\r\nIndicazione Anno Solare=S\xEC\r\n") << 12 << "13";
    QTest::newRow("No") << QByteArray("[KIND]\r\nInizio=100\r\nIndicazione Anno Solare=No\r\n") << 12 << "112";
    QTest::newRow("the other paid kind's numbering")
        << QByteArray("[OTHER]\r\nInizio=100\r\nIndicazione Anno Solare=S\xEC\r\n") << 12 << "13";
    QTest::newRow("nothing at all") << QByteArray() << -1 << "1";
  }
  void numbering() {
    QFETCH(QByteArray, ini);
    QFETCH(int, records);
    QFETCH(QString, number);
    env->ui.clock = QDateTime(QDate(2015, 6, 30), QTime(10, 0));
    ini.replace("KIND", CurrentKind().numberingSection.toLatin1());
    ini.replace("OTHER", DocumentKindCases()[3 - Paid().kind].numberingSection.toLatin1());
    if (!ini.isEmpty()) env->writeFile("Velontra.ini", ini);
    QByteArray archive;
    for (int i = 1; i <= records; ++i) archive += Receipt(QString::number(i), true);
    if (records >= 0) env->writeFile(Archive("2013"), archive);
    w = OpenReceipts("2013");
    ClickCommand(w, "cmdNuovo");
    QVERIFY(env->ui.messages.isEmpty());
    QCOMPARE(text("txtNumFatt"), number);
    QCOMPARE(text("txtData"), QString("30/06/2015"));
    QVERIFY(env->exists(Archive("2013")));
    QCOMPARE(env->readFile(Archive("2013")).size(), qMax(records, 0) * kDocumentSize);
  }

  // Saved in place, the archive keeps its size; a new document is appended as the sixth.
  void savesInPlaceAndAtTheEnd() {
    QByteArray archive;
    for (int i = 1; i <= 5; ++i) archive += Receipt(QString::number(i), i % 2);
    env->writeFile(Archive(), archive);
    w = OpenReceipts("2014");
    ClickCommand(w, "cmdUltimo");
    set("txtNote", "pagata in contanti");
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(),
             QString("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    QByteArray file = env->readFile(Archive());
    QCOMPARE(file.size(), 24180);
    QCOMPARE(file.left(4 * kDocumentSize), archive.left(4 * kDocumentSize));
    QCOMPARE(StoredText(file, 5, "txtNote"), QByteArray("pagata in contanti"));
    ClickCommand(w, "cmdNuovo");
    QCOMPARE(text("txtNumFatt"), QString("6"));
    set("txtCliente", "Bianchi");
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(), kInserted);
    QCOMPARE(text("lblPosizione"), QString("6"));
    file = env->readFile(Archive());
    QCOMPARE(file.size(), 29016);
    QCOMPARE(StoredText(file, 6, "chkSaldata"), QByteArray("No"));
  }

  // The calculation on the card: a discounted row, an amount to three decimals, an exempt row.
  void theWorkedExample() {
    w = OpenReceipts();
    for (const auto& [control, value] : QList<QPair<QString, QString>>{{"txtPercIva", "22"},
                                                                        {"txtQuant01", "2"},
                                                                        {"txtPrezzo01", "12,50"},
                                                                        {"txtPercSconto01", "10"},
                                                                        {"txtQuant02", "3"},
                                                                        {"txtPrezzo02", "0,125"},
                                                                        {"txtQuant03", "1"},
                                                                        {"txtPrezzo03", "100"}})
      set(control, value);
    Control<QCheckBox>(w, "chkEs03")->setChecked(true);
    ClickCommand(w, "cmdCalcola");
    QVERIFY(env->ui.messages.isEmpty());
    QCOMPARE(text("txtImporto01"), QString("22,50"));
    QCOMPARE(text("txtImporto02"), QString("0,375"));
    QCOMPARE(text("txtImporto03"), QString("100,00"));
    for (int r = 4; r <= 30; ++r) QCOMPARE(text("txtImporto" + Row(r)), QString());
    QStringList totals;
    for (const QString& t : kTotals) totals << text(t);
    QCOMPARE(totals, QStringList({"22,88", "5,03", "27,91", "100,00", "127,91"}));
  }

  // A price that is no number (the cell swallows a second typed comma, so it is pasted), then
  // Save, an image that leaves the cell its focus: the warning names the row, shows its page and
  // stores nothing.
  void aTypedPriceThatIsNoNumberIsNotSaved() {
    env->writeFile(Archive(), Receipt("1", false));
    w = OpenReceipts();
    set("txtCliente", "Rossi");
    set("txtNumFatt", "2");
    set("txtData", "01/02/2014");
    ClickCommand(w, "imgAvanti_A");
    Control(w, "txtPrezzo07")->setFocus();
    SetTextOf(Control(w, "txtPrezzo07"), "1,2,3");
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), "Attenzione: la riga 7 contiene un valore non numerico." + kNotSaved);
    QVERIFY(Control(w, "grpPage02")->isVisible());
    QCOMPARE(QApplication::focusWidget(), Control(w, "txtPrezzo07"));
    QCOMPARE(env->readFile(Archive()), Receipt("1", false));
  }

  // The issuing company the editor keeps, in the section every document editor shares.
  void aCompanyTypedWithBlanksIsKeptTrimmed() {
    w = OpenReceipts();
    set("txtDitta", "  Ditta Prova  ");
    w->close();
    QByteArray expected = "[Ditta Emittente]\r\n";
    for (const auto& [key, control] : kCompanyKeys)
      expected += key.toLatin1() + "=" + (key == "Nome" ? "Ditta Prova" : "") + "\r\n";
    QCOMPARE(env->readFile("Velontra.ini"), expected);
  }

  void clearingTheCompanyEmptiesItsNineKeysOnly() {
    QByteArray ini = "[Ditta Emittente]\r\n";
    for (const auto& [key, control] : kCompanyKeys) ini += key.toLatin1() + "=x" + control.toLatin1() + "\r\n";
    env->writeFile("Velontra.ini", ini);
    w = OpenReceipts();
    ClickCommand(w, "btnCancDitta");
    w->close();
    QByteArray expected = "[Ditta Emittente]\r\n";
    for (const auto& [key, control] : kCompanyKeys) {
      const bool terms = QStringList{"txtPagamento", "txtBanca", "txtIban", "txtPercIva"}.contains(control);
      expected += key.toLatin1() + "=" + (terms ? "x" + control.toLatin1() : QByteArray()) + "\r\n";
    }
    QCOMPARE(env->readFile("Velontra.ini"), expected);
  }

  // The quote editor and this one keep one company: the one closed last wins.
  void theEditorClosedLastWins() {
    w = OpenReceipts();
    set("txtDitta", "Documenti Srl");
    QWidget* quotes = OpenQuotes();
    SetTextOf(Control(quotes, "txtDitta"), "Preventivi Srl");
    w->close();
    quotes->close();
    QVERIFY(env->readFile("Velontra.ini").contains("Nome=Preventivi Srl\r\n"));
    ShowActive(w);
    QCOMPARE(text("txtDitta"), QString("Preventivi Srl"));
  }
};

VELONTRA_TEST(ReceiptEditor)
#include "tst_ReceiptEditor.moc"
