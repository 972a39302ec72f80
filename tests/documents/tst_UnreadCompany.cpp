#include <QTest>

#include "common/FileFaults.h"
#include "common/SearchWindow.h"
#include "tests/documents/ToolFixtures.h"
#include "tests/documents/UnreadCompanyFixtures.h"
#include "tests/support/ConfiguredBlockSequence.h"
#include "tests/support/SearchDriving.h"
#include "tests/support/TestMain.h"

// The issuing company could not be read when the editor was shown, and can be read again by the
// time it closes: the close writes only what the user typed and the values a loaded record
// fills, so a block the user was never shown is not replaced by the empty boxes, by a record
// saved from them, nor the rate by the "0" that the calculation writes into an empty rate.
class UnreadCompany : public QObject, UnreadCompanyCard {
  Q_OBJECT

  // What a company box shows once the program has reshaped a text typed into it: the province
  // in capitals, two letters; the VAT number cut to eleven digits; the fiscal code and the IBAN in
  // capitals, cut to their boxes.
  static QString ShownCompanyText(qsizetype key, const QString& typed) {
    const QString control = kModelCompany[key].control;
    if (control == "txtProvDitta") return typed.toUpper().left(2);
    if (control == "txtIvaDitta") return typed.left(11);
    if (control == "txtCodFiscDitta") return typed.toUpper().left(16);
    return control == "txtIban" ? typed.toUpper().left(50) : typed;
  }

  // The editor on 2014 as the model sees it: typing and pasting into the name, the town and the
  // capitals of the province (two letters), the fiscal code and the IBAN, typing into the VAT
  // number (eleven digits) and the rate (figures, kept short, in several notations), the
  // calculation's "0" in an empty rate.
  // Returns the model as the close left it, and the keys whose boxes the closing Tab moved from
  // or into.
  SequenceRun runSequence(quint32 seed, SequenceEnd end) {
    ConfiguredBlockModel model(kModelCompany, kFileCompany);
    const qsizetype rate = model.indexOf("txtPercIva"), iban = model.indexOf("txtIban");
    const qsizetype province = model.indexOf("txtProvDitta"), vat = model.indexOf("txtIvaDitta"),
                    fiscalCode = model.indexOf("txtCodFiscDitta");
    QStringList climaNord(kModelCompany.size()), termo = kFileCompany, none(kModelCompany.size());
    climaNord[0] = "Clima Nord", climaNord[3] = "Forli", climaNord[9] = "60 gg", climaNord[rate] = "10";
    // Texts the program would reshape if anything made it: a province in small letters, a VAT
    // number longer than its box.
    termo[rate] = "22", termo[province] = "fc", termo[vat] = "IT01234567890";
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
        // The rate twice: its notations matter only when it is the last box typed into.
        .typedInto = {0, 3, province, vat, fiscalCode, iban, rate, rate},
        .pastedInto = {0, 3, province, fiscalCode, iban},
        .keys = [=](qsizetype key, const QString& text, QRandomGenerator& random) {
          if (key == vat) return QStringList{"5", "12"}[random.bounded(2)];
          if (key == province) return QStringList{"f", "ra", "x"}[random.bounded(3)];
          if (key != rate) return QStringList{"x", "ab"}[random.bounded(2)];
          // The box refuses a second comma.
          static const QStringList kFigures{"5", "22", "0", "21,00", "0,00", ",", "5,0", ",00"};
          const qsizetype choices = text.contains(',') ? 3 : kFigures.size();
          return text.size() > 5 ? QString() : kFigures[random.bounded(int(choices))];
        },
        .shown = ShownCompanyText,
        .newRecord = [this] { newDocument(); },
        .save = [this, calculated] {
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
    BlockSequence sequence(seed, *env, model, window);
    sequence.run({none, climaNord, termo}, end);
    return {model, sequence.movedByTab()};
  }

 private slots:
  void initTestCase_data() { AddDocumentKinds(); }
  void init() { createEnv(); }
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
    if (!openUnread()) return;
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
    if (!openUnread()) return;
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
    if (!openUnread(earlier)) return;
    for (const QString& command : commands) ClickCommand(w, command);
    QVERIFY(!Control<QLabel>(w, "lblPosizione")->text().isEmpty());
    ClickCommand(w, "cmdEsci");
    QCOMPARE(env->readFile("Velontra.ini"), written);
    for (const auto& m : env->ui.messages) QVERIFY2(m.kind == MessageKind::Information, qPrintable(m.text));
  }

  // The block's clearing button empties the company proper, which is then written empty; the
  // terms and the rate stay as the file holds them.
  void theClearingButtonWritesTheBlockItEmptied() {
    if (!openUnread()) return;
    ClickCommand(w, "btnCancDitta");
    ClickCommand(w, "cmdEsci");
    QCOMPARE(env->readFile("Velontra.ini"), WithCompanyCleared());
  }

  // A document loaded from the archive brings its own company: every key it fills is written;
  // those it leaves blank keep what the file holds, since after the failed read a company that
  // lacks them cannot be told from a card saved while the block was unread.
  void aLoadedDocumentWritesItsCompany() {
    env->writeFile(Archive(), DocumentOfClimaNord("7", "01/02/2014"));
    if (!openUnread()) return;
    ClickCommand(w, "cmdPrimo");
    QCOMPARE(TextOf(Control(w, "txtDitta")), QString("Clima Nord"));
    ClickCommand(w, "cmdEsci");
    QCOMPARE(env->readFile("Velontra.ini"), WithDocumentsCompany());
  }

  // So does a quote imported into a receipt or an invoice.
  void anImportedQuoteWritesItsCompany() {
    if (CurrentKind().extension == ".pre") QSKIP("a quote imports no quote");
    env->writeFile("2013.pre", DocumentOfClimaNord("12", "10/10/2013"));
    if (!openUnread()) return;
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
    if (!openUnread()) return;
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
    if (!openUnread(earlier)) return;
    if (!runSteps(steps)) return;
    ClickCommand(w, "cmdEsci");
    QCOMPARE(env->readFile("Velontra.ini"), written);
    for (const auto& m : env->ui.messages) QVERIFY2(m.kind == MessageKind::Information, qPrintable(m.text));
  }

  // Random sequences of typing and pasting, keys the program reshapes, rates in other
  // notations, changes taken back at once or later, boxes the program filled erased, Tab, the
  // arrows to documents with and without a company, the calculation, new documents saved, the
  // clearing button and another window writing a key meanwhile, with or without an earlier show
  // that read the file, the close now and then in the same turn as a paste or drop with the
  // mouse: the close leaves the file the model gives, byte for byte, and rewrites it only to
  // write a key. One kind: the block is the same in all.
  void randomSequencesLeaveWhatTheModelGives() {
    if (CurrentKind().extension != QLatin1String(".pre")) QSKIP("one kind is enough");
    // The same sequence closed at once and after Tab and a turn of the event loop leaves the same
    // file.
    for (quint32 seed = 1; seed <= 200; ++seed) {
      const auto run = [this, seed](SequenceEnd end) { return runSequence(seed, end); };
      if (!RunBothEnds(seed, DocumentEditorWindow(), kModelCompany, run, ShownCompanyText)) return;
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
    if (!openUnread()) return;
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
