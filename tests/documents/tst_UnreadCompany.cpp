#include <QTest>

#include "common/FileFaults.h"
#include "common/SearchWindow.h"
#include "tests/documents/ToolFixtures.h"
#include "tests/support/ConfiguredBlockSequence.h"
#include "tests/support/SearchDriving.h"
#include "tests/support/TestMain.h"

namespace {
// The issuing company as the file holds it, between two sections of others.
const QByteArray kConfiguration =
    "[Altro]\r\nChiave=1\r\n"
    "[Ditta Emittente]\r\nNome=Termo Srl\r\nIndirizzo=Via Roma 1\r\nCAP=47521\r\nComune=Cesena\r\nProvincia=FC\r\n"
    "Partita IVA=01234567890\r\nCodice Fiscale=01234567890\r\nCampo Libero 1=Tel. 0547 1\r\nCampo Libero 2=\r\n"
    "Pagamento=30 gg\r\nBanca Appoggio=Banca Romagna\r\nIban=IT60X0542811101000000123456\r\nAliquota Iva=21\r\n"
    "[Numerazione Preventivi]\r\nInizio=1\r\n";

QByteArray Replaced(QByteArray ini, const QList<QPair<QByteArray, QByteArray>>& lines) {
  for (const auto& [from, to] : lines) {
    if (!ini.contains("\n" + from + "\r")) qFatal("no line %s", from.constData());
    ini.replace("\n" + from + "\r", "\n" + to + "\r");
  }
  return ini;
}

// The file with a fiscal code of letters and digits.
const QByteArray kLetteredCode = WithIniLine(kConfiguration, "Codice Fiscale=RSSMRA80A01H501U");

// The file once a document of Clima Nord of Forli, 60 days, 10 %, is loaded: the keys it fills
// are written, those it leaves blank keep what the file holds.
QByteArray WithDocumentsCompany() {
  return Replaced(kConfiguration, {{"Nome=Termo Srl", "Nome=Clima Nord"},
                                   {"Comune=Cesena", "Comune=Forli"},
                                   {"Pagamento=30 gg", "Pagamento=60 gg"},
                                   {"Aliquota Iva=21", "Aliquota Iva=10"}});
}
// The file once another window changed the town while the editor was closed.
QByteArray WithTownChanged() { return Replaced(kConfiguration, {{"Comune=Cesena", "Comune=Faenza"}}); }
// The file once the clearing button emptied the company proper.
QByteArray WithCompanyCleared() {
  return Replaced(kConfiguration, {{"Nome=Termo Srl", "Nome="},
                                   {"Indirizzo=Via Roma 1", "Indirizzo="},
                                   {"CAP=47521", "CAP="},
                                   {"Comune=Cesena", "Comune="},
                                   {"Provincia=FC", "Provincia="},
                                   {"Partita IVA=01234567890", "Partita IVA="},
                                   {"Codice Fiscale=01234567890", "Codice Fiscale="},
                                   {"Campo Libero 1=Tel. 0547 1", "Campo Libero 1="}});
}
QByteArray DocumentOfClimaNord(const QByteArray& number, const QByteArray& date) {
  return DocumentBytes({{"txtNumFatt", number},
                        {"txtData", date},
                        {"txtCliente", "Verdi"},
                        {"txtDitta", "Clima Nord"},
                        {"txtCittaDitta", "Forli"},
                        {"txtPagamento", "60 gg"},
                        {"txtPercIva", "10"}});
}
// The company block as the model knows it, in the file's order; the clearing button empties the
// first nine.
const qsizetype kCompanyBlock = 9;
const QList<ConfiguredBlockModel::Key> kModelCompany{
    {"Nome", "txtDitta"},           {"Indirizzo", "txtViaDitta"},         {"CAP", "txtCapDitta"},
    {"Comune", "txtCittaDitta"},    {"Provincia", "txtProvDitta"},        {"Partita IVA", "txtIvaDitta"},
    {"Codice Fiscale", "txtCodFiscDitta"}, {"Campo Libero 1", "txtLibero01"}, {"Campo Libero 2", "txtLibero02"},
    {"Pagamento", "txtPagamento"},  {"Banca Appoggio", "txtBanca"},       {"Iban", "txtIban"},
    {"Aliquota Iva", "txtPercIva", true}};
const QStringList kFileCompany{"Termo Srl",   "Via Roma 1",    "47521", "Cesena",
                               "FC",          "01234567890",   "01234567890", "Tel. 0547 1",
                               "",            "30 gg",         "Banca Romagna", "IT60X0542811101000000123456",
                               "21"};
QByteArray ConfigurationOf(const QStringList& company) {
  QByteArray ini = "[Altro]\r\nChiave=1\r\n[Ditta Emittente]\r\n";
  for (qsizetype i = 0; i < kModelCompany.size(); ++i)
    ini += kModelCompany[i].name.toLatin1() + '=' + company[i].toLatin1() + "\r\n";
  return ini + "[Numerazione Preventivi]\r\nInizio=1\r\n";
}
// A document of the archive with the given company, in the model's order.
QByteArray DocumentWithCompany(const QByteArray& number, const QStringList& company) {
  QList<QPair<QString, QByteArray>> texts{{"txtNumFatt", number}, {"txtCliente", "Gialli"}};
  for (qsizetype i = 0; i < kModelCompany.size(); ++i)
    if (!company[i].isEmpty()) texts.append({kModelCompany[i].control, company[i].toLatin1()});
  return DocumentBytes(texts);
}
}  // namespace

// The issuing company could not be read when the editor was shown, and can be read again by the
// time it closes: the close writes only what the user typed and the values a loaded record
// fills, so a block the user was never shown is not replaced by the empty boxes, by a record
// saved from them, nor the rate by the "0" that the calculation writes into an empty rate.
class UnreadCompany : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  QWidget* w = nullptr;

  void set(const QString& name, const QString& text) { SetTextOf(Control(w, name), text); }
  // Opens the kind's editor on 2014, the company's read failing at the show. With `earlier`, the
  // editor was shown once before with `first` read, and the file changed to `earlier` meanwhile:
  // the boxes still show what the first show read.
  void openUnread(const QByteArray& earlier = QByteArray(), const QByteArray& first = kConfiguration) {
    env->writeFile("Velontra.ini", first);
    if (!earlier.isEmpty()) {
      w = OpenDocuments();
      ClickCommand(w, "cmdEsci");
      QCOMPARE(env->readFile("Velontra.ini"), first);
      env->writeFile("Velontra.ini", earlier);
    }
    FileFaults::fail("Velontra.ini", FileOp::Read, 1);
    w = OpenDocuments();
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastText(), kUnexpected);
    QCOMPARE(TextOf(Control(w, "txtDitta")), QString(earlier.isEmpty() ? "" : "Termo Srl"));
    QCOMPARE(TextOf(Control(w, "txtPercIva")), QString(earlier.isEmpty() ? "" : "21"));
    env->ui.messages.clear();
  }
  // New and one row of 1 x 10,00 for a client.
  void newDocument() {
    ClickCommand(w, "cmdNuovo");
    set("txtCliente", "Bianchi");
    set("txtQuant01", "1");
    set("txtPrezzo01", "10,00");
  }
  // Runs the steps of a scripted case: "new" (a new document), "is <box> <text>" (what the box
  // shows), a typing step, or a command clicked. With `settle` false, a text brought in with the
  // mouse is followed by the next step in the same turn of the event loop.
  void runSteps(const QStringList& steps, bool settle = true) {
    for (const QString& step : steps) {
      if (step == "new") {
        newDocument();
      } else if (step.startsWith("is ")) {
        const QStringList words = step.split(' ');
        QCOMPARE(TextOf(Control(w, words[1])), step.section(' ', 2));
      } else if (!TypingStep(w, step, settle)) {
        ClickCommand(w, step);
      }
    }
  }
  void typeInto(const QString& box, const QString& keys) {
    QWidget* field = Control(w, box);
    field->setFocus();
    QTest::keyClicks(field, keys);
  }

  // The editor on 2014 as the model sees it: typing and pasting into the name, the town and the
  // capitals of the province (two letters), the fiscal code and the IBAN, typing into the VAT
  // number (eleven digits) and the rate (figures, kept short), the calculation's "0" in an empty
  // rate.
  void runSequence(quint32 seed) {
    ConfiguredBlockModel model(kModelCompany, kFileCompany);
    const qsizetype rate = model.indexOf("txtPercIva"), iban = model.indexOf("txtIban");
    const qsizetype province = model.indexOf("txtProvDitta"), vat = model.indexOf("txtIvaDitta"),
                    fiscalCode = model.indexOf("txtCodFiscDitta");
    QStringList climaNord(kModelCompany.size()), termo = kFileCompany, none(kModelCompany.size());
    climaNord[0] = "Clima Nord", climaNord[3] = "Forli", climaNord[9] = "60 gg", climaNord[rate] = "10";
    termo[rate] = "22";
    none[rate] = "0";
    env->writeFile(Archive(), DocumentWithCompany("1", none) + DocumentWithCompany("2", climaNord) +
                                  DocumentWithCompany("3", termo));
    const auto calculated = [&model, rate] {
      if (model.text(rate).trimmed().isEmpty()) model.programWrites(rate, "0");
    };
    const BlockSequenceWindow window{
        .open = [this] { return w = OpenDocuments(); },
        .close = [this] { ClickCommand(w, "cmdEsci"); },
        .fileOf = ConfigurationOf,
        .typedInto = {0, 3, province, vat, fiscalCode, iban, rate},
        .pastedInto = {0, 3, province, fiscalCode, iban},
        .keys = [=](qsizetype key, const QString& text, QRandomGenerator& random) {
          if (key == vat) return QStringList{"5", "12"}[random.bounded(2)];
          if (key == province) return QStringList{"f", "ra", "x"}[random.bounded(3)];
          if (key != rate) return QStringList{"x", "ab"}[random.bounded(2)];
          return text.size() > 5 ? QString() : QStringList{"5", "22", "0"}[random.bounded(3)];
        },
        .shown = [=](qsizetype key, const QString& typed) {
          if (key == province) return typed.toUpper().left(2);
          if (key == vat) return typed.left(11);
          return key == iban || key == fiscalCode ? typed.toUpper().left(key == iban ? 50 : 16) : typed;
        },
        .newAndSave = [this, calculated] {
          newDocument();
          ClickCommand(w, "cmdSalva");
          calculated();
        },
        .cleared = kCompanyBlock,
        .other = [this, calculated](QStringList& log) {
          log << "cmdCalcola";
          ClickCommand(w, "cmdCalcola");
          calculated();
        },
    };
    BlockSequence(seed, *env, model, window).run({none, climaNord, termo});
  }

 private slots:
  void initTestCase_data() { AddDocumentKinds(); }
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    env->ui.clock = QDateTime(QDate(2014, 3, 9), QTime(11, 0));
  }
  void cleanup() { env.reset(); }

  // Calculated, saved or printed with the rate the calculation made "0", the document leaves
  // the file byte for byte.
  void theCommandsWriteNothing_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("Calcola") << "cmdCalcola";
    QTest::newRow("Salva") << "cmdSalva";
    QTest::newRow("Stampa") << "cmdStampa";
  }
  void theCommandsWriteNothing() {
    QFETCH(QString, command);
    openUnread();
    newDocument();
    ClickCommand(w, command);
    QCOMPARE(TextOf(Control(w, "txtPercIva")), QString("0"));
    QCOMPARE(TextOf(Control(w, "txtTotFattura")), QString("10,00"));
    ClickCommand(w, "cmdEsci");
    QCOMPARE(env->readFile("Velontra.ini"), kConfiguration);
    for (const auto& m : env->ui.messages) QVERIFY2(m.kind == MessageKind::Information, qPrintable(m.text));
  }

  // What the user typed, and only that, is written; everything else stays as the file holds it,
  // also once the document is saved and the arrows have loaded it back: the record's blank
  // company writes nothing. A "0" typed into the empty rate is the user's rate.
  void onlyTheTypedKeysAreWritten_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("written");
    const struct {
      const char* name;
      const char* box;
      const char* typed;
      const char* line;
      const char* written;
    } keys[] = {
        {"the rate", "txtPercIva", "22", "Aliquota Iva=21", "Aliquota Iva=22"},
        {"the company", "txtDitta", "Alfa", "Nome=Termo Srl", "Nome=Alfa"},
        {"the terms", "txtPagamento", "60 gg", "Pagamento=30 gg", "Pagamento=60 gg"},
        {"a zero rate", "txtPercIva", "0", "Aliquota Iva=21", "Aliquota Iva=0"},
    };
    for (const auto& k : keys) {
      QTest::newRow(qPrintable(QString("%1, calculated").arg(k.name)))
          << k.box << k.typed << QStringList{"cmdCalcola"} << QByteArray(k.line) << QByteArray(k.written);
      // Stored, a zero rate is a record's blank like the empty one.
      if (QByteArray(k.typed) == "0") continue;
      QTest::newRow(qPrintable(QString("%1, saved and looked back at").arg(k.name)))
          << k.box << k.typed << QStringList{"cmdSalva", "cmdPrimo", "cmdUltimo"} << QByteArray(k.line)
          << QByteArray(k.written);
    }
  }
  void onlyTheTypedKeysAreWritten() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QStringList, commands);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, written);
    openUnread();
    newDocument();
    typeInto(box, typed);
    for (const QString& command : commands) ClickCommand(w, command);
    QCOMPARE(TextOf(Control(w, box)), typed);
    ClickCommand(w, "cmdEsci");
    QCOMPARE(env->readFile("Velontra.ini"), Replaced(kConfiguration, {{line, written}}));
  }

  // A record's blank, an empty text or a rate that reads as zero, never erases what the file
  // holds; its other values are written where they differ from what the show left: the arrows
  // past documents with only a rate, and, after an earlier show whose text the boxes still hold
  // while another window changed the town, a document with no company or one that differs from
  // that text only in its rate.
  void aRecordsBlankKeepsWhatTheFileHolds_data() {
    QTest::addColumn<QByteArray>("earlier");
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QByteArray>("written");
    const auto withRate = [](const QByteArray& number, const QByteArray& rate) {
      return DocumentBytes({{"txtNumFatt", number}, {"txtCliente", "Gialli"}, {"txtPercIva", rate}});
    };
    const QByteArray meanwhile = WithTownChanged();
    const QByteArray noCompany = DocumentBytes({{"txtNumFatt", "4"}, {"txtCliente", "Neri"}});
    const QByteArray termoAt22 = DocumentBytes({{"txtNumFatt", "5"},
                                                {"txtCliente", "Neri"},
                                                {"txtDitta", "Termo Srl"},
                                                {"txtViaDitta", "Via Roma 1"},
                                                {"txtCapDitta", "47521"},
                                                {"txtCittaDitta", "Cesena"},
                                                {"txtProvDitta", "FC"},
                                                {"txtIvaDitta", "01234567890"},
                                                {"txtCodFiscDitta", "01234567890"},
                                                {"txtLibero01", "Tel. 0547 1"},
                                                {"txtPagamento", "30 gg"},
                                                {"txtBanca", "Banca Romagna"},
                                                {"txtIban", "IT60X0542811101000000123456"},
                                                {"txtPercIva", "22"}});
    QTest::newRow("arrows past a zero rate to a rate of 22")
        << QByteArray() << withRate("1", "0,00") + withRate("2", "22") << QStringList{"cmdPrimo", "cmdAvanti"}
        << Replaced(kConfiguration, {{"Aliquota Iva=21", "Aliquota Iva=22"}});
    QTest::newRow("arrows past a rate of 22 to a zero rate")
        << QByteArray() << withRate("1", "22") + withRate("2", "0,00") << QStringList{"cmdPrimo", "cmdAvanti"}
        << kConfiguration;
    QTest::newRow("an earlier show's text, then no company")
        << meanwhile << noCompany << QStringList{"cmdPrimo"} << meanwhile;
    QTest::newRow("an earlier show's text, then only the rate differs")
        << meanwhile << noCompany + termoAt22 << QStringList{"cmdPrimo", "cmdUltimo"}
        << Replaced(meanwhile, {{"Aliquota Iva=21", "Aliquota Iva=22"}});
  }
  void aRecordsBlankKeepsWhatTheFileHolds() {
    QFETCH(QByteArray, earlier);
    QFETCH(QByteArray, archive);
    QFETCH(QStringList, commands);
    QFETCH(QByteArray, written);
    env->writeFile(Archive(), archive);
    openUnread(earlier);
    for (const QString& command : commands) ClickCommand(w, command);
    QVERIFY(!Control<QLabel>(w, "lblPosizione")->text().isEmpty());
    ClickCommand(w, "cmdEsci");
    QCOMPARE(env->readFile("Velontra.ini"), written);
    for (const auto& m : env->ui.messages) QVERIFY2(m.kind == MessageKind::Information, qPrintable(m.text));
  }

  // The block's clearing button empties the company proper, which is then written empty; the
  // terms and the rate stay as the file holds them.
  void theClearingButtonWritesTheBlockItEmptied() {
    openUnread();
    ClickCommand(w, "btnCancDitta");
    ClickCommand(w, "cmdEsci");
    QCOMPARE(env->readFile("Velontra.ini"), WithCompanyCleared());
  }

  // A document loaded from the archive brings its own company: every key it fills is written;
  // those it leaves blank keep what the file holds, since after the failed read a company that
  // lacks them cannot be told from a card saved while the block was unread.
  void aLoadedDocumentWritesItsCompany() {
    env->writeFile(Archive(), DocumentOfClimaNord("7", "01/02/2014"));
    openUnread();
    ClickCommand(w, "cmdPrimo");
    QCOMPARE(TextOf(Control(w, "txtDitta")), QString("Clima Nord"));
    ClickCommand(w, "cmdEsci");
    QCOMPARE(env->readFile("Velontra.ini"), WithDocumentsCompany());
  }

  // So does a quote imported into a receipt or an invoice.
  void anImportedQuoteWritesItsCompany() {
    if (CurrentKind().extension == ".pre") QSKIP("a quote imports no quote");
    env->writeFile("2013.pre", DocumentOfClimaNord("12", "10/10/2013"));
    openUnread();
    RunTool(*env, w, "cmdImporta", [](QDialog* d) {
      auto* s = qobject_cast<SearchWindow*>(d);
      QVERIFY(s);
      SetTextOf(s->control("txtAnno"), "2013");
      QTest::mouseClick(s->control<QPushButton>("btnApri"), Qt::LeftButton);
      RunSearch(s);
      DoubleClickRow(s, 0);
    });
    QCOMPARE(TextOf(Control(w, "txtDitta")), QString("Clima Nord"));
    ClickCommand(w, "cmdEsci");
    QCOMPARE(env->readFile("Velontra.ini"), WithDocumentsCompany());
  }

  // A box typed into and brought back to what the show left there is no change, with Backspace
  // or Ctrl+Z, even when the calculation then puts its "0" into the emptied rate.
  void aChangeTakenBackWritesNothing_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QKeySequence>("back");
    QTest::newRow("company, Backspace") << "txtDitta" << "D" << QKeySequence(Qt::Key_Backspace);
    QTest::newRow("company, Ctrl+Z") << "txtDitta" << "Idraulica" << QKeySequence(Qt::CTRL | Qt::Key_Z);
    QTest::newRow("rate, Backspace") << "txtPercIva" << "22" << QKeySequence(Qt::Key_Backspace, Qt::Key_Backspace);
    QTest::newRow("terms, Backspace") << "txtPagamento" << "6" << QKeySequence(Qt::Key_Backspace);
  }
  void aChangeTakenBackWritesNothing() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QKeySequence, back);
    openUnread();
    newDocument();
    typeInto(box, typed);
    QCOMPARE(TextOf(Control(w, box)), typed);
    QTest::keySequence(Control(w, box), back);
    QCOMPARE(TextOf(Control(w, box)), QString());
    ClickCommand(w, "cmdCalcola");
    ClickCommand(w, "cmdEsci");
    QCOMPARE(env->readFile("Velontra.ini"), kConfiguration);
  }

  // A box still showing an earlier show's text, typed into and taken back, does not replace what
  // another window wrote in the meantime.
  void anEarlierShowsTextTakenBackWritesNothing() {
    env->writeFile("Velontra.ini", kConfiguration);
    w = OpenDocuments();
    QCOMPARE(TextOf(Control(w, "txtCittaDitta")), QString("Cesena"));
    ClickCommand(w, "cmdEsci");
    QCOMPARE(env->readFile("Velontra.ini"), kConfiguration);
    const QByteArray meanwhile = WithTownChanged();
    env->writeFile("Velontra.ini", meanwhile);
    FileFaults::fail("Velontra.ini", FileOp::Read, 1);
    w = OpenDocuments();
    QCOMPARE(env->ui.lastText(), kUnexpected);
    QCOMPARE(TextOf(Control(w, "txtCittaDitta")), QString("Cesena"));
    typeInto("txtCittaDitta", "x");
    QTest::keyClick(Control(w, "txtCittaDitta"), Qt::Key_Backspace);
    QCOMPARE(TextOf(Control(w, "txtCittaDitta")), QString("Cesena"));
    ClickCommand(w, "cmdEsci");
    QCOMPARE(env->readFile("Velontra.ini"), meanwhile);
  }

  // Typing taken back is no edit: the box keeps where its text came from before, whatever the
  // program put in it since the show. The calculation's "0" and a loaded record's blank, an
  // earlier show's text emptied by a document with no company, the IBAN's capitals included,
  // stay unwritten; another company's name, a name typed before and the emptied block stay
  // written; and a typed rate the calculation keeps is written.
  void typingTakenBackKeepsWhereTheTextCameFrom_data() {
    QTest::addColumn<QByteArray>("earlier");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("the calculation's zero rate")
        << QByteArray() << QStringList{"new", "cmdCalcola", "is txtPercIva 0", "type txtPercIva 5", "back txtPercIva 1"}
        << kConfiguration;
    QTest::newRow("the calculation's zero rate, after a rate taken back")
        << QByteArray()
        << QStringList{"new",          "type txtPercIva 22", "back txtPercIva 2", "cmdCalcola",
                       "is txtPercIva 0", "type txtPercIva 5",  "back txtPercIva 1"}
        << kConfiguration;
    QTest::newRow("a loaded zero rate")
        << QByteArray() << QStringList{"cmdPrimo", "is txtPercIva 0", "type txtPercIva 5", "back txtPercIva 1"}
        << kConfiguration;
    for (const char* box : {"txtDitta", "txtCittaDitta"})
      QTest::newRow(qPrintable(QString("an earlier show's text, then no company: %1").arg(box)))
          << WithTownChanged() << QStringList{"cmdPrimo", QString("type %1 x").arg(box), QString("back %1 1").arg(box)}
          << WithTownChanged();
    QTest::newRow("an earlier show's text, then no company: the IBAN's capital")
        << WithTownChanged() << QStringList{"cmdPrimo", "type txtIban x", "is txtIban X", "back txtIban 1"}
        << WithTownChanged();
    QTest::newRow("an earlier show's text, then no company: a province chosen and erased")
        << WithTownChanged()
        << QStringList{"cmdPrimo", "down txtProvDitta 2", "is txtProvDitta AL", "back txtProvDitta 2"}
        << WithTownChanged();
    QTest::newRow("a province chosen from the list")
        << QByteArray() << QStringList{"new", "down txtProvDitta 1", "is txtProvDitta AG"}
        << Replaced(kConfiguration, {{"Provincia=FC", "Provincia=AG"}});
    QTest::newRow("another company's name") << QByteArray()
                                            << QStringList{"cmdUltimo", "type txtDitta x", "back txtDitta 1"}
                                            << WithDocumentsCompany();
    QTest::newRow("a name typed before")
        << QByteArray() << QStringList{"new", "type txtDitta Alfa", "cmdCalcola", "type txtDitta x", "back txtDitta 1"}
        << Replaced(kConfiguration, {{"Nome=Termo Srl", "Nome=Alfa"}});
    QTest::newRow("the emptied block") << QByteArray()
                                       << QStringList{"btnCancDitta", "type txtDitta x", "back txtDitta 1"}
                                       << WithCompanyCleared();
    // Erased, the calculation's "0" gives back the empty rate the show left: no change.
    QTest::newRow("the calculation's zero rate, erased")
        << QByteArray() << QStringList{"new", "cmdCalcola", "is txtPercIva 0", "back txtPercIva 1"} << kConfiguration;
    // After the clearing button, the name the show left, typed back, is the user's name: it
    // replaces another window's.
    const QByteArray alfa = WithIniLine(kConfiguration, "Nome=Alfa");
    QTest::newRow("the shown name typed back after the clearing button")
        << alfa << QStringList{"is txtDitta Termo Srl", "btnCancDitta", "type txtDitta Termo Srl"}
        << WithIniLine(WithCompanyCleared(), "Nome=Termo Srl");
    QTest::newRow("a rate typed, then calculated")
        << QByteArray() << QStringList{"new", "type txtPercIva 22", "cmdCalcola", "is txtPercIva 22"}
        << Replaced(kConfiguration, {{"Aliquota Iva=21", "Aliquota Iva=22"}});
  }
  void typingTakenBackKeepsWhereTheTextCameFrom() {
    QFETCH(QByteArray, earlier);
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, written);
    // No company with a zero rate, then Clima Nord.
    env->writeFile(Archive(), DocumentBytes({{"txtNumFatt", "3"}, {"txtCliente", "Gialli"}, {"txtPercIva", "0"}}) +
                                  DocumentOfClimaNord("7", "01/02/2014"));
    openUnread(earlier);
    runSteps(steps);
    ClickCommand(w, "cmdEsci");
    QCOMPARE(env->readFile("Velontra.ini"), written);
    for (const auto& m : env->ui.messages) QVERIFY2(m.kind == MessageKind::Information, qPrintable(m.text));
  }

  // A key the program reshapes is judged by what the box then shows. After an earlier show, the
  // fiscal code retyped in small letters, the province typed in small letters with Esci at once,
  // either pasted in small letters with the mouse (no key to put in the capitals, and Esci
  // leaves the focus in the box), a twelfth digit that the full VAT number cuts away each leave
  // the box as it was: they write nothing, neither over what another window wrote meanwhile nor,
  // with no other window, at all. A real change in small letters is written in capitals; the
  // same keys in capitals write nothing.
  void aReshapedKeyIsJudgedByWhatTheBoxShows_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QByteArray>("meanwhile");
    QTest::addColumn<QByteArray>("written");
    const struct {
      const char* name;
      const char* step;
      const char* shows;
      const char* meanwhile;  // what another window writes, when it does
      const char* written;    // what the close writes, if anything
    } cases[] = {
        {"the fiscal code in small letters", "typeover txtCodFiscDitta rssmra80a01h501u", "RSSMRA80A01H501U",
         "Codice Fiscale=BNCNNA80A41H501R", nullptr},
        {"the province in small letters", "typeover txtProvDitta fc", "FC", "Provincia=RA", nullptr},
        {"the province pasted with the mouse", "mousepasteover txtProvDitta fc", "FC", "Provincia=RA", nullptr},
        {"the fiscal code pasted with the mouse", "mousepasteover txtCodFiscDitta rssmra80a01h501u",
         "RSSMRA80A01H501U", "Codice Fiscale=BNCNNA80A41H501R", nullptr},
        {"a twelfth digit in the VAT number", "type txtIvaDitta 5", "01234567890", "Partita IVA=55555555555", nullptr},
        {"a real change in small letters", "typeover txtProvDitta ra", "RA", "Provincia=BO", "Provincia=RA"},
        {"the fiscal code in capitals", "typeover txtCodFiscDitta RSSMRA80A01H501U", "RSSMRA80A01H501U",
         "Codice Fiscale=BNCNNA80A41H501R", nullptr},
        {"the province in capitals", "typeover txtProvDitta FC", "FC", "Provincia=RA", nullptr},
    };
    for (const auto& c : cases)
      for (const bool other : {true, false}) {
        const QByteArray meanwhile = other ? WithIniLine(kLetteredCode, c.meanwhile) : kLetteredCode;
        QTest::newRow(qPrintable(QString("%1, %2").arg(c.name, other ? "another window's key" : "no other window")))
            << c.step << c.shows << meanwhile << (c.written ? WithIniLine(meanwhile, c.written) : meanwhile);
      }
  }
  void aReshapedKeyIsJudgedByWhatTheBoxShows() {
    QFETCH(QString, step);
    QFETCH(QString, shows);
    QFETCH(QByteArray, meanwhile);
    QFETCH(QByteArray, written);
    openUnread(meanwhile, kLetteredCode);
    QVERIFY(TypingStep(w, step));
    const QString box = step.split(' ')[1];
    QCOMPARE(TextOf(Control(w, box)), shows);
    QCOMPARE(ConfigurationRewritesOf([this] { ClickCommand(w, "cmdEsci"); }), written == meanwhile ? 0 : 1);
    QCOMPARE(env->readFile("Velontra.ini"), written);
    QVERIFY(env->ui.messages.isEmpty());
  }

  // A figure is judged by the number it reads as, though Esci leaves the focus in the box and
  // nothing formats it: the shown rate in another notation, or the calculation's "0" typed over as
  // "0,00" or a lone ",", is no change and writes nothing, neither over another window's rate nor,
  // with none, at all. Another number is written as typed.
  void aFigureIsJudgedByItsValue_data() {
    QTest::addColumn<bool>("earlier");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("meanwhile");
    QTest::addColumn<QByteArray>("written");
    const QStringList calculated{"new", "cmdCalcola", "is txtPercIva 0"};
    const struct {
      const char* name;
      bool earlier;
      QStringList steps;
      const char* written;  // what the close writes, if anything
    } cases[] = {
        {"21,00 over the shown 21", true, {"is txtPercIva 21", "typeover txtPercIva 21,00"}, nullptr},
        {"0,00 over the calculation's 0", false, calculated + QStringList{"typeover txtPercIva 0,00"}, nullptr},
        {"a comma over the calculation's 0", false, calculated + QStringList{"typeover txtPercIva ,"}, nullptr},
        {"5,00 over the shown 21", true, {"is txtPercIva 21", "typeover txtPercIva 5,00"}, "Aliquota Iva=5,00"},
    };
    for (const auto& c : cases)
      for (const bool other : {true, false}) {
        const QByteArray meanwhile = other ? WithIniLine(kConfiguration, "Aliquota Iva=22") : kConfiguration;
        QTest::newRow(qPrintable(QString("%1, %2").arg(c.name, other ? "another window's rate" : "no other window")))
            << c.earlier << c.steps << meanwhile << (c.written ? WithIniLine(meanwhile, c.written) : meanwhile);
      }
  }
  void aFigureIsJudgedByItsValue() {
    QFETCH(bool, earlier);
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, meanwhile);
    QFETCH(QByteArray, written);
    if (earlier)
      openUnread(meanwhile);
    else
      openUnread(QByteArray(), meanwhile);
    runSteps(steps);
    QCOMPARE(QApplication::focusWidget(), Control(w, "txtPercIva"));
    QCOMPARE(ConfigurationRewritesOf([this] { ClickCommand(w, "cmdEsci"); }), written == meanwhile ? 0 : 1);
    QCOMPARE(env->readFile("Velontra.ini"), written);
    for (const auto& m : env->ui.messages) QVERIFY2(m.kind == MessageKind::Information, qPrintable(m.text));
  }

  // A text brought in with no key is judged as the program reshapes it, even when the close comes
  // in the same turn of the event loop, before the reshaping that follows the edit has run: small
  // letters pasted from the context menu or dropped over the province and the fiscal code that
  // the boxes still show write nothing, closed with Esci or from the window's frame, neither over
  // another window's key nor, with none, at all. A real change brought in that way is written in
  // capitals, after a show that read the file too.
  void aTextBroughtWithNoKeyIsReshapedForAnImmediateClose_data() {
    QTest::addColumn<bool>("unread");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QByteArray>("meanwhile");
    QTest::addColumn<QByteArray>("written");
    const struct {
      const char* name;
      QStringList steps;
      const char* other;    // what another window writes, when it does
      const char* written;  // what the close writes, if anything
    } cases[] = {
        {"the province pasted in small letters", {"mousepasteover txtProvDitta fc"}, "Provincia=RA", nullptr},
        {"the province dropped in small letters", {"back txtProvDitta 2", "drop txtProvDitta fc"}, "Provincia=RA",
         nullptr},
        {"the fiscal code pasted in small letters", {"mousepasteover txtCodFiscDitta rssmra80a01h501u"},
         "Codice Fiscale=BNCNNA80A41H501R", nullptr},
        {"the fiscal code dropped in small letters",
         {"back txtCodFiscDitta 16", "drop txtCodFiscDitta rssmra80a01h501u"}, "Codice Fiscale=BNCNNA80A41H501R",
         nullptr},
        {"a real change pasted", {"mousepasteover txtProvDitta bo"}, "Provincia=RA", "Provincia=BO"},
        {"a real change dropped", {"back txtProvDitta 2", "drop txtProvDitta bo"}, "Provincia=RA", "Provincia=BO"},
    };
    for (const char* close : {"cmdEsci", "the window's close"}) {
      for (const auto& c : cases)
        for (const bool other : {true, false}) {
          const QByteArray meanwhile = other ? WithIniLine(kLetteredCode, c.other) : kLetteredCode;
          QTest::newRow(qPrintable(QString("%1, %2, %3").arg(c.name, other ? "another window's key" : "no other window", close)))
              << true << c.steps << close << meanwhile << (c.written ? WithIniLine(meanwhile, c.written) : meanwhile);
        }
      QTest::newRow(qPrintable(QString("a real change pasted after a show that read the file, %1").arg(close)))
          << false << QStringList{"mousepasteover txtProvDitta bo"} << close << kLetteredCode
          << WithIniLine(kLetteredCode, "Provincia=BO");
      QTest::newRow(qPrintable(QString("a real change dropped after a show that read the file, %1").arg(close)))
          << false << QStringList{"back txtProvDitta 2", "drop txtProvDitta bo"} << close << kLetteredCode
          << WithIniLine(kLetteredCode, "Provincia=BO");
    }
  }
  void aTextBroughtWithNoKeyIsReshapedForAnImmediateClose() {
    QFETCH(bool, unread);
    QFETCH(QStringList, steps);
    QFETCH(QString, close);
    QFETCH(QByteArray, meanwhile);
    QFETCH(QByteArray, written);
    if (unread) {
      openUnread(meanwhile, kLetteredCode);
    } else {
      env->writeFile("Velontra.ini", kLetteredCode);
      w = OpenDocuments();
    }
    runSteps(steps, false);
    const int rewrites = ConfigurationRewritesOf([this, close] {
      if (close == "cmdEsci")
        ClickCommand(w, close);
      else
        w->close();
    });
    QCOMPARE(rewrites, written == meanwhile ? 0 : 1);
    QCOMPARE(env->readFile("Velontra.ini"), written);
    QVERIFY(env->ui.messages.isEmpty());
  }

  // Random sequences of typing and pasting, keys the program reshapes, changes taken back at once
  // or later, Tab, the arrows to documents with and without a company, the calculation, new
  // documents saved, the clearing button and another window writing a key meanwhile, with or
  // without an earlier show that read the file: the close leaves the file the model gives, byte
  // for byte, and rewrites it only to write a key. One kind: the block is the same in all.
  void randomSequencesLeaveWhatTheModelGives() {
    if (CurrentKind().extension != QLatin1String(".pre")) QSKIP("one kind is enough");
    for (quint32 seed = 1; seed <= 60 && !QTest::currentTestFailed(); ++seed) {
      // Each sequence starts from empty boxes, as the first show finds them.
      for (const auto& k : kModelCompany) SetTextOf(Control(DocumentEditorWindow(), k.control), QString());
      runSequence(seed);
    }
  }

  // A record whose block reads as the show left it, the empty rate as its "0", is no change,
  // wherever the card passed before: the document saved from the unread card and loaded again,
  // the arrows past stored documents with no company, back from another company to none.
  void aBlockAsTheShowLeftItWritesNothing_data() {
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QStringList>("commands");
    const QByteArray blank = DocumentBytes({{"txtNumFatt", "3"}, {"txtCliente", "Gialli"}, {"txtPercIva", "0"}});
    const QByteArray noRate = DocumentBytes({{"txtNumFatt", "4"}, {"txtCliente", "Neri"}});
    QTest::newRow("saved and loaded again") << QByteArray() << QStringList{"new", "cmdSalva", "cmdPrimo", "cmdUltimo"};
    QTest::newRow("arrows past no company") << blank + noRate << QStringList{"cmdPrimo", "cmdAvanti", "cmdIndietro"};
    QTest::newRow("from another company to none")
        << DocumentOfClimaNord("7", "01/02/2014") + blank << QStringList{"cmdPrimo", "cmdAvanti"};
  }
  void aBlockAsTheShowLeftItWritesNothing() {
    QFETCH(QByteArray, archive);
    QFETCH(QStringList, commands);
    if (!archive.isEmpty()) env->writeFile(Archive(), archive);
    openUnread();
    for (const QString& command : commands) {
      if (command == "new")
        newDocument();
      else
        ClickCommand(w, command);
    }
    QVERIFY(!Control<QLabel>(w, "lblPosizione")->text().isEmpty());
    QCOMPARE(TextOf(Control(w, "txtDitta")), QString());
    ClickCommand(w, "cmdEsci");
    QCOMPARE(env->readFile("Velontra.ini"), kConfiguration);
    for (const auto& m : env->ui.messages) QVERIFY2(m.kind == MessageKind::Information, qPrintable(m.text));
  }

  // Read at the show, the block is written whole at the close, as the card shows it.
  void aBlockReadIsWrittenWhole() {
    env->writeFile("Velontra.ini", kConfiguration);
    w = OpenDocuments();
    set("txtDitta", "Clima Nord");
    set("txtIban", QString());
    ClickCommand(w, "cmdEsci");
    QCOMPARE(env->readFile("Velontra.ini"),
             Replaced(kConfiguration, {{"Nome=Termo Srl", "Nome=Clima Nord"},
                                       {"Iban=IT60X0542811101000000123456", "Iban="}}));
  }
};

VELONTRA_TEST(UnreadCompany)
#include "tst_UnreadCompany.moc"
