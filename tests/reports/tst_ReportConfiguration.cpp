#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QShowEvent>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include "app/TfrmAvvio.h"
#include "common/FileFaults.h"
#include "tests/reports/ReportFixtures.h"
#include "tests/support/ConfiguredBlockSequence.h"
#include "tests/support/CardDriving.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestMain.h"

namespace {

const QByteArray kIni =
    "[Ditta Emittente]\r\nRagione=Termoidraulica Rossi\r\n"
    "[Impresa Manutentrice]\r\nRagione Sociale=Caldo Sud Srl\r\nComune=Forl\xEC\r\nProvincia=FC\r\n"
    "Partita Iva=01234567890\r\nIndirizzo=Via Emilia\r\nNumero Civico=12\r\n"
    "[Numerazione Allegati II]\r\nInizio=7\r\n";

// Three reports: another firm, no firm, and the firm of the file with another number.
const QList<QPair<QString, QString>> kOtherFirm{
    {"txtCognomeResp", "Rossi"}, {"txtRagioneMan", "Altra"}, {"txtComuneMan", "Rimini"}};
const QList<QPair<QString, QString>> kNoFirm{{"txtCognomeResp", "Neri"}};
const QList<QPair<QString, QString>> kFirmNumbered14{
    {"txtCognomeResp", "Verdi"},      {"txtRagioneMan", "Caldo Sud Srl"}, {"txtIvaMan", "01234567890"},
    {"txtIndirizzoMan", "Via Emilia"}, {"txtNumMan", "14"},              {"txtComuneMan", QString::fromUtf8("Forlì")},
    {"txtProvMan", "FC"}};

// The firm as the model knows it, in the order of the card; the file keeps its own order.
const QList<ConfiguredBlockModel::Key> kFirmKeys{
    {"Ragione Sociale", "txtRagioneMan"}, {"Partita Iva", "txtIvaMan"}, {"Indirizzo", "txtIndirizzoMan"},
    {"Numero Civico", "txtNumMan"},       {"Comune", "txtComuneMan"},   {"Provincia", "txtProvMan"}};
const int kFileOrder[] = {0, 4, 5, 1, 2, 3};
QByteArray IniWithFirm(const QStringList& firm) {
  QByteArray ini = "[Ditta Emittente]\r\nRagione=Termoidraulica Rossi\r\n[Impresa Manutentrice]\r\n";
  for (int i : kFileOrder) ini += kFirmKeys[i].name.toLatin1() + '=' + firm[i].toLatin1() + "\r\n";
  return ini + "[Numerazione Allegati II]\r\nInizio=7\r\n";
}
// What a firm box shows once the program has reshaped a text typed into it: the province in
// capitals, every text cut to its box.
QString ShownFirmText(qsizetype key, const QString& typed) {
  static const int capacity[] = {120, 11, 50, 10, 50, 2};
  return (key == 5 ? typed.toUpper() : typed).left(capacity[key]);
}
QStringList FirmOf(const QList<QPair<QString, QString>>& report) {
  QStringList firm(kFirmKeys.size());
  for (const auto& [control, value] : report)
    for (qsizetype i = 0; i < kFirmKeys.size(); ++i)
      if (kFirmKeys[i].control == control) firm[i] = value;
  return firm;
}
}  // namespace

// The maintainer firm kept in the configuration file: read when the editor is shown, written
// when it closes; each showing starts an empty card; a configuration file that cannot be read or
// written is said so, and the editor still empties its card and returns to the main menu.
class ReportConfiguration : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  QWidget* w = nullptr;

  QString text(const QString& name) { return TextOf(Control(w, name)); }
  // Shows the editor of the first kind with the firm's read failing. With `earlier`, the editor
  // was shown once before with kIni read, and the file changed to `earlier` meanwhile: the boxes
  // still show what the first show read. False, with the failure recorded, when the editor did
  // not open so: the caller ends the test there.
  [[nodiscard]] bool openUnread(const QByteArray& earlier) {
    env->writeFile("Velontra.ini", kIni);
    if (!earlier.isEmpty()) {
      w = OpenReport(*env, "AllegatoII");
      w->close();
      const QByteArray shown = env->readFile("Velontra.ini");
      if (!QTest::qCompare(shown, kIni, "the file after the first show", "kIni", __FILE__, __LINE__)) return false;
      env->writeFile("Velontra.ini", earlier);
    }
    FileFaults::fail("Velontra.ini", FileOp::Read, 1);
    w = OpenReport(*env, "AllegatoII");
    return QTest::qCompare(env->ui.messages.size(), qsizetype(1), "messages", "1", __FILE__, __LINE__);
  }
  void set(const QString& name, const QString& value) { SetTextOf(Control(w, name), value); }

  // The editor of the first kind as the model sees it: typing into the name, the number (ten
  // characters) and the town, typing and pasting into the province (two letters, in capitals),
  // typing into the VAT number (eleven digits).
  // Returns the model as the close left it, and the keys whose boxes the closing Tab moved from
  // or into.
  SequenceRun runSequence(quint32 seed, SequenceEnd end) {
    ConfiguredBlockModel model(kFirmKeys, {"Caldo Sud Srl", "01234567890", "Via Emilia", "12",
                                           QString::fromUtf8("Forlì"), "FC"});
    if (IniWithFirm(model.file()) != kIni) qFatal("the model's file is not the test's");
    const ReportFileFormat& f = ReportFormat("AllegatoII");
    // The last firm's province in small letters, as the program would never leave it.
    QList<QPair<QString, QString>> smallProvince = kFirmNumbered14;
    smallProvince.last().second = "fc";
    env->writeFile(ArchiveName(f), ReportRecordBytes(f, kNoFirm) + ReportRecordBytes(f, kOtherFirm) +
                                       ReportRecordBytes(f, smallProvince));
    const BlockSequenceWindow window{
        .open = [this] { return w = OpenReport(*env, "AllegatoII"); },
        .close = [this] { w->close(); },
        .fileOf = IniWithFirm,
        .typedInto = {0, 1, 3, 4, 5},
        .pastedInto = {5},
        .keys = [](qsizetype key, const QString&, QRandomGenerator& random) {
          if (key == 1) return QStringList{"5", "12"}[random.bounded(2)];
          if (key == 5) return QStringList{"f", "ra", "x"}[random.bounded(3)];
          return QStringList{"x", "ab", "7"}[random.bounded(3)];
        },
        .shown = ShownFirmText,
        .newRecord = [this] {
          ClickCommand(w, "cmdNuovo");
          set("txtCognomeResp", "Bianchi");
        },
        .save = [this] { ClickCommand(w, "cmdSalva"); },
        .cleared = kFirmKeys.size(),
    };
    BlockSequence sequence(seed, *env, model, window);
    sequence.run({FirmOf(kNoFirm), FirmOf(kOtherFirm), FirmOf(smallProvince)}, end);
    return {model, sequence.movedByTab()};
  }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  void theFirmIsReadOnShowAndWrittenOnClose() {
    env->writeFile("Velontra.ini", kIni);
    w = OpenReport(*env, "AllegatoII");
    const QStringList firm{"Caldo Sud Srl", "01234567890", "Via Emilia", "12", QString::fromUtf8("Forlì"), "FC"};
    for (int i = 0; i < 6; ++i) QCOMPARE(text(kMaintainerControls[i]), firm[i]);
    QCOMPARE(text("txtNumRapporto"), QString());
    QCOMPARE(w->focusWidget(), Control(w, "txtNumRapporto"));
    set("txtRagioneMan", "  Freddo Nord  ");
    set("txtComuneMan", "");
    set("txtNumMan", " ");
    w->close();
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!w->isVisible());
    QVERIFY(env->ui.messages.isEmpty());
    QCOMPARE(env->readFile("Velontra.ini"),
             QByteArray("[Ditta Emittente]\r\nRagione=Termoidraulica Rossi\r\n"
                        "[Impresa Manutentrice]\r\nRagione Sociale=Freddo Nord\r\nComune=\r\nProvincia=FC\r\n"
                        "Partita Iva=01234567890\r\nIndirizzo=Via Emilia\r\nNumero Civico=\r\n"
                        "[Numerazione Allegati II]\r\nInizio=7\r\n"));
  }

  // With no configuration file the six keys are written all the same, empty ones included.
  void aFirmWithoutFileIsWrittenWhole() {
    w = OpenReport(*env, "AllegatoII");
    set("txtIvaMan", "123");
    w->close();
    QCOMPARE(env->readFile("Velontra.ini"),
             QByteArray("[Impresa Manutentrice]\r\nRagione Sociale=\r\nPartita Iva=123\r\nIndirizzo=\r\n"
                        "Numero Civico=\r\nComune=\r\nProvincia=\r\n"));
  }

  // A loaded record brings its own firm, which is the one written on close.
  void theFirmOnScreenIsTheOneKept() {
    env->writeFile("Velontra.ini", kIni);
    const ReportFileFormat& f = ReportFormat("AllegatoII");
    env->writeFile(ArchiveName(f), ReportRecordBytes(f, {{"txtCognomeResp", "Rossi"}, {"txtRagioneMan", "Altra"}}));
    w = OpenReport(*env, "AllegatoII");
    ClickCommand(w, "cmdPrimo");
    QCOMPARE(text("txtRagioneMan"), QString("Altra"));
    QCOMPARE(text("txtComuneMan"), QString());
    w->close();
    const QByteArray ini = env->readFile("Velontra.ini");
    QVERIFY(ini.contains("Ragione Sociale=Altra\r\nComune=\r\nProvincia=\r\n"));
  }

  // One maintainer firm for every type: what one editor writes on closing, the other shows.
  void theFirmIsSharedByTheTypes_data() {
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("reader");
    QTest::newRow("II to III") << "AllegatoII" << "AllegatoIII";
    QTest::newRow("III to II") << "AllegatoIII" << "AllegatoII";
  }
  void theFirmIsSharedByTheTypes() {
    QFETCH(QString, writer);
    QFETCH(QString, reader);
    w = OpenReport(*env, writer);
    for (const QString& name : kMaintainerControls) set(name, name.mid(3, 3));
    w->close();
    w = OpenReport(*env, reader);
    for (const QString& name : kMaintainerControls) QCOMPARE(text(name), name.mid(3, 3));
  }

  // Every showing empties the card, the position included; an unsaved card is lost unasked.
  void eachShowingStartsAnEmptyCard() {
    const ReportFileFormat& f = ReportFormat("AllegatoII");
    env->writeFile(ArchiveName(f), ReportRecordBytes(f, {{"txtCognomeResp", "Rossi"}}, {"chkGas"}));
    w = OpenReport(*env, "AllegatoII");
    ClickCommand(w, "cmdPrimo");
    ClickCommand(w, "cmdSezioneE");
    set("txtGruppo", "typed");
    w->close();
    env->ui.messages.clear();
    ShowActive(w);
    QCOMPARE(text("lblPosizione"), QString());
    QCOMPARE(text("txtCognomeResp"), QString());
    QCOMPARE(text("txtGruppo"), QString());
    QVERIFY(!Ticked(w, "chkGas"));
    QVERIFY(Control(w, "panSezioneA")->isVisible());
    QVERIFY(env->ui.messages.isEmpty());
  }

  // A window that the window system shows again (restored from the task bar) keeps its card.
  void aRestoredWindowKeepsItsCard() {
    w = OpenReport(*env, "AllegatoII");
    set("txtCatasto", "kept");
    set("lblPosizione", "3");
    // A show event as the window system sends it when a minimised window comes back.
    QShowEvent restored;
    QSpontaneKeyEvent::setSpontaneous(&restored);
    qApp->notify(w, &restored);  // sendEvent would mark it as the program's own
    QCOMPARE(text("txtCatasto"), QString("kept"));
    QCOMPARE(text("lblPosizione"), QString("3"));
  }

  // A folder where the configuration file should be: the show says so and still empties the
  // card; New says so and changes nothing; the close of a changed firm says so and still returns
  // to the main menu.
  void anUnreadableConfigurationFile() {
    w = OpenReport(*env, "AllegatoII");
    set("txtRagioneMan", "Caldo Sud");
    set("lblPosizione", "4");
    set("txtCatasto", "old");
    w->hide();
    QVERIFY(QDir(env->dir.path()).mkdir("Velontra.ini"));
    ShowActive(w);
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Error);
    QCOMPARE(env->ui.lastText(), kUnexpected);
    QCOMPARE(text("lblPosizione"), QString());
    QCOMPARE(text("txtCatasto"), QString());
    QCOMPARE(text("txtRagioneMan"), QString("Caldo Sud"));

    // Numbering from 1 because the start could not be read would give a number twice.
    set("txtCatasto", "typed");
    ClickCommand(w, "cmdNuovo");
    QCOMPARE(env->ui.messages.size(), 2);
    QCOMPARE(env->ui.lastKind(), MessageKind::Error);
    QCOMPARE(env->ui.lastText(), kAccess);
    QCOMPARE(text("txtCatasto"), QString("typed"));
    QCOMPARE(text("txtNumRapporto"), QString());

    // A firm typed after the failed read is to be written: the close tries, and says so.
    QTest::keyClicks(Control(w, "txtRagioneMan"), " Nord");
    w->close();
    QCOMPARE(env->ui.messages.size(), 3);
    QCOMPARE(env->ui.lastText(), kUnexpected);
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!w->isVisible());
    QVERIFY(QFileInfo(env->path("Velontra.ini")).isDir());
  }

  // The firm could not be read at the show but can by the close: the close writes the keys the
  // user typed, those the block's button cleared and those a loaded report fills, and leaves
  // every other key as the file holds it. A report's blank firm erases nothing: a report made
  // and saved without touching the firm, loaded again, a firm typed and taken back, or, after an
  // earlier show whose firm the boxes still hold while another window changed the town, a report
  // with no firm, typing into it taken back included, leave the file byte for byte; a report
  // whose firm differs from that text only in its number writes the number alone. Typing taken
  // back into another firm, into a name typed before or into the emptied block leaves what those
  // wrote.
  void anUnreadFirmKeepsWhatTheUserLeftAlone_data() {
    QTest::addColumn<bool>("earlier");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("written");
    const QByteArray block = "[Impresa Manutentrice]\r\nRagione Sociale=Caldo Sud Srl\r\nComune=Forl\xEC\r\n"
                             "Provincia=FC\r\nPartita Iva=01234567890\r\nIndirizzo=Via Emilia\r\nNumero Civico=12\r\n";
    const QByteArray around[] = {"[Ditta Emittente]\r\nRagione=Termoidraulica Rossi\r\n",
                                 "[Numerazione Allegati II]\r\nInizio=7\r\n"};
    const auto file = [&](const QByteArray& firm) { return around[0] + firm + around[1]; };
    const auto with = [&](const char* from, const char* to) { return file(QByteArray(block).replace(from, to)); };
    const QByteArray cleared = file(
        "[Impresa Manutentrice]\r\nRagione Sociale=\r\nComune=\r\nProvincia=\r\nPartita Iva=\r\n"
        "Indirizzo=\r\nNumero Civico=\r\n");
    const QByteArray another = file(QByteArray(block).replace("Caldo Sud Srl", "Altra").replace("Forl\xEC", "Rimini"));
    QTest::newRow("a report saved") << false << QStringList{"new", "cmdSalva"} << file(block);
    QTest::newRow("a report saved and loaded again")
        << false << QStringList{"new", "cmdSalva", "cmdPrimo", "cmdUltimo"} << file(block);
    QTest::newRow("the firm typed and taken back")
        << false << QStringList{"type txtRagioneMan D", "back txtRagioneMan 1"} << file(block);
    QTest::newRow("the number typed") << false << QStringList{"type txtNumMan 12B"} << with("Civico=12", "Civico=12B");
    QTest::newRow("the number typed, saved and looked back at")
        << false << QStringList{"new", "type txtNumMan 12B", "cmdSalva", "cmdPrimo", "cmdUltimo"}
        << with("Civico=12", "Civico=12B");
    QTest::newRow("the block cleared") << false << QStringList{"clear"} << cleared;
    QTest::newRow("the block cleared, a letter taken back")
        << false << QStringList{"clear", "type txtComuneMan x", "back txtComuneMan 1"} << cleared;
    QTest::newRow("another firm loaded") << false << QStringList{"cmdPrimo"} << another;
    QTest::newRow("another firm loaded, a letter taken back")
        << false << QStringList{"cmdPrimo", "type txtRagioneMan x", "back txtRagioneMan 1"} << another;
    QTest::newRow("a name typed before")
        << false << QStringList{"type txtRagioneMan Alfa", "new", "type txtRagioneMan x", "back txtRagioneMan 1"}
        << with("Caldo Sud Srl", "Alfa");
    QTest::newRow("an earlier show's firm, then a report with no firm")
        << true << QStringList{"cmdPrimo", "cmdAvanti"} << with("Forl\xEC", "Faenza");
    for (const char* box : {"txtRagioneMan", "txtComuneMan", "txtIndirizzoMan"})
      QTest::newRow(qPrintable(QString("an earlier show's firm, then no firm, a letter taken back: %1").arg(box)))
          << true << QStringList{"cmdPrimo", "cmdAvanti", QString("type %1 x").arg(box), QString("back %1 1").arg(box)}
          << with("Forl\xEC", "Faenza");
    QTest::newRow("an earlier show's firm, then one differing in its number")
        << true << QStringList{"cmdUltimo"} << with("Forl\xEC", "Faenza").replace("Civico=12", "Civico=14");
  }
  void anUnreadFirmKeepsWhatTheUserLeftAlone() {
    QFETCH(bool, earlier);
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, written);
    const ReportFileFormat& f = ReportFormat("AllegatoII");
    // Another firm, no firm, and the firm of the file with another number.
    env->writeFile(ArchiveName(f), ReportRecordBytes(f, kOtherFirm) + ReportRecordBytes(f, kNoFirm) +
                                       ReportRecordBytes(f, kFirmNumbered14));
    if (!openUnread(earlier ? QByteArray(kIni).replace("Forl\xEC", "Faenza") : QByteArray())) return;
    QCOMPARE(text("txtRagioneMan"), QString(earlier ? "Caldo Sud Srl" : ""));
    for (const QString& step : steps) {
      if (step == "new") {
        ClickCommand(w, "cmdNuovo");
        set("txtCognomeResp", "Bianchi");
      } else if (step == "clear") {
        QTest::mouseClick(Control<QPushButton>(w, "btnCancDitta"), Qt::LeftButton);
      } else if (!TypingStep(w, step)) {
        ClickCommand(w, step);
        if (step == "cmdSalva") QCOMPARE(env->ui.lastText(), kInserted);
      }
    }
    if (steps.endsWith("cmdUltimo") && steps.contains("cmdSalva")) QCOMPARE(text("txtCognomeResp"), QString("Bianchi"));
    w->close();
    QCOMPARE(env->readFile("Velontra.ini"), written);
  }

  // After an earlier show, keys the program reshapes leave the box as it was and write nothing,
  // neither over what another window wrote meanwhile nor, with no other window, at all: the
  // province retyped in lower case, its last letter retyped so, "fc" pasted over it with Ctrl+V
  // or with the mouse (which no key release puts in capitals), a third letter typed into the
  // full box, a twelfth digit of the VAT number. A real change in lower case is written in
  // capitals; the province retyped in capitals writes nothing.
  void aReshapedKeyIsJudgedByWhatTheBoxShows_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QByteArray>("meanwhile");
    QTest::addColumn<QByteArray>("written");
    const struct {
      const char* name;
      QStringList steps;
      const char* shows;
      QByteArray other;    // the line another window writes, when it does
      QByteArray written;  // the line the close writes, if any
    } cases[] = {
        {"the province in lower case", {"typeover txtProvMan fc"}, "FC", "Provincia=RA", {}},
        {"its last letter in lower case", {"back txtProvMan 1", "type txtProvMan c"}, "FC", "Provincia=RA", {}},
        {"fc pasted over it", {"pasteover txtProvMan fc"}, "FC", "Provincia=RA", {}},
        {"fc pasted over it with the mouse", {"mousepasteover txtProvMan fc"}, "FC", "Provincia=RA", {}},
        {"a third letter", {"type txtProvMan x"}, "FC", "Provincia=RA", {}},
        {"a twelfth VAT digit", {"type txtIvaMan 5"}, "01234567890", "Partita Iva=55555555555", {}},
        {"a real change in lower case", {"typeover txtProvMan ra"}, "RA", "Provincia=BO", "Provincia=RA"},
        {"the province in capitals", {"typeover txtProvMan FC"}, "FC", "Provincia=RA", {}},
    };
    for (const auto& c : cases)
      for (const bool other : {true, false}) {
        const QByteArray meanwhile = other ? WithIniLine(kIni, c.other) : kIni;
        QTest::newRow(qPrintable(QString("%1, %2").arg(c.name, other ? "another window's key" : "no other window")))
            << c.steps << c.shows << meanwhile << (c.written.isEmpty() ? meanwhile : WithIniLine(meanwhile, c.written));
      }
  }
  void aReshapedKeyIsJudgedByWhatTheBoxShows() {
    QFETCH(QStringList, steps);
    QFETCH(QString, shows);
    QFETCH(QByteArray, meanwhile);
    QFETCH(QByteArray, written);
    if (!openUnread(meanwhile)) return;
    env->ui.messages.clear();
    for (const QString& step : steps) QVERIFY(TypingStep(w, step));
    QCOMPARE(text(steps.last().split(' ')[1]), shows);
    QCOMPARE(ConfigurationRewritesOf([this] { w->close(); }), written == meanwhile ? 0 : 1);
    QCOMPARE(env->readFile("Velontra.ini"), written);
    QVERIFY(env->ui.messages.isEmpty());
  }

  // A text brought in with no key is judged as the program reshapes it, even when the close comes
  // in the same turn of the event loop, before the reshaping that follows the edit has run: "fc"
  // pasted from the context menu or dropped over the province the box still shows writes
  // nothing, closed with Esci or from the window's frame, neither over another window's key nor,
  // with none, at all. A real change brought in that way is written in capitals, after a show
  // that read the file too.
  void aTextBroughtWithNoKeyIsReshapedForAnImmediateClose_data() {
    AddImmediateCloseRows(kIni, {{"fc pasted", {"mousepasteover txtProvMan fc"}, "Provincia=RA", {}},
                                 {"fc dropped", {"back txtProvMan 2", "drop txtProvMan fc"}, "Provincia=RA", {}},
                                 {"a real change pasted", {"mousepasteover txtProvMan bo"}, "Provincia=RA", "Provincia=BO"},
                                 {"a real change dropped", {"back txtProvMan 2", "drop txtProvMan bo"}, "Provincia=RA",
                                  "Provincia=BO"}});
  }
  void aTextBroughtWithNoKeyIsReshapedForAnImmediateClose() {
    QFETCH(bool, unread);
    QFETCH(QStringList, steps);
    QFETCH(ClosedBy, close);
    QFETCH(QByteArray, meanwhile);
    QFETCH(QByteArray, written);
    if (unread) {
      if (!openUnread(meanwhile)) return;
    } else {
      env->writeFile("Velontra.ini", kIni);
      w = OpenReport(*env, "AllegatoII");
    }
    env->ui.messages.clear();
    for (const QString& step : steps) QVERIFY(TypingStep(w, step, false));
    QCOMPARE(RewritesOfClose(w, close), written == meanwhile ? 0 : 1);
    QCOMPARE(env->readFile("Velontra.ini"), written);
    QVERIFY(env->ui.messages.isEmpty());
  }

  // A key pressed in the province and let go only once Tab, Return or a click has moved the
  // focus on: its release reaches another box. A report loaded next with its firm's province in
  // small letters is shown as it stands, and the close writes that firm exactly as the card
  // shows it, after a show that read the file and after one that could not.
  void aKeyReleasedElsewhereLeavesTheLoadedRecordAlone_data() {
    QTest::addColumn<bool>("unread");
    QTest::addColumn<MoveOn>("moveOn");
    const QPair<MoveOn, const char*> moves[] = {
        {MoveOn::Tab, "Tab"}, {MoveOn::Return, "Return"}, {MoveOn::Click, "a click into the name"}};
    for (const bool unread : {false, true})
      for (const auto& [move, name] : moves)
        QTest::newRow(qPrintable(QString("%1, released after %2").arg(unread ? "unread" : "read", name))) << unread << move;
  }
  void aKeyReleasedElsewhereLeavesTheLoadedRecordAlone() {
    QFETCH(bool, unread);
    QFETCH(MoveOn, moveOn);
    const QList<QPair<QString, QString>> report{{"txtCognomeResp", "Rossi"}, {"txtRagioneMan", "Altra"},
                                                {"txtIvaMan", "98765432101"}, {"txtIndirizzoMan", "Via Po"},
                                                {"txtNumMan", "3"},           {"txtComuneMan", "Bologna"},
                                                {"txtProvMan", "bo"}};
    const ReportFileFormat& f = ReportFormat("AllegatoII");
    env->writeFile(ArchiveName(f), ReportRecordBytes(f, report));
    if (unread) {
      if (!openUnread(QByteArray())) return;
    } else {
      env->writeFile("Velontra.ini", kIni);
      w = OpenReport(*env, "AllegatoII");
    }
    QWidget* province = Control(w, "txtProvMan");
    province->setFocus();
    QWidget* focus = ReleaseElsewhere(province, 'x', moveOn, Control(w, "txtRagioneMan"));
    QVERIFY(focus && focus != province && !province->isAncestorOf(focus));
    ClickCommand(w, "cmdPrimo");
    QCOMPARE(text("txtProvMan"), QString("bo"));
    ClickCommand(w, "cmdEsci");
    QCOMPARE(env->readFile("Velontra.ini"), IniWithFirm(FirmOf(report)));
  }

  // A province pasted from the context menu or dropped in small letters, then Save before the
  // event loop has turned, as when a busy program queues the click: the report holds it in
  // capitals.
  void saveInTheSameTurnAsAPasteStoresItReshaped_data() {
    QTest::addColumn<QString>("bring");
    QTest::newRow("pasted") << "mousepasteover";
    QTest::newRow("dropped") << "drop";
  }
  void saveInTheSameTurnAsAPasteStoresItReshaped() {
    QFETCH(QString, bring);
    env->writeFile("Velontra.ini", kIni);
    w = OpenReport(*env, "AllegatoII");
    ClickCommand(w, "cmdNuovo");
    set("txtCognomeResp", "Bianchi");
    set("txtProvMan", QString());
    QVERIFY(TypingStep(w, bring + " txtProvMan bo", false));
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(), kInserted);
    const ReportFileFormat& f = ReportFormat("AllegatoII");
    QList<QPair<QString, QString>> stored;
    for (const auto& [name, at] : f.fields)
      if (name == "txtProvMan") stored.append({name, QString::fromLatin1(env->readFile(ArchiveName(f)).mid(at + 1, 2))});
    QCOMPARE(stored, (QList<QPair<QString, QString>>{{"txtProvMan", "BO"}}));
    QCOMPARE(text("txtProvMan"), QString("BO"));
  }

  // Nothing owed, nothing changed: a name longer than its box, a province in small letters and
  // a VAT number longer than its box, read at the show and left alone, come back byte for byte.
  void textsLeftAloneComeBackByteForByte() {
    const QByteArray file = QByteArray(kIni)
                                .replace("Caldo Sud Srl", QByteArray(130, 'C'))
                                .replace("Provincia=FC", "Provincia=fc")
                                .replace("Partita Iva=01234567890", "Partita Iva=IT01234567890");
    env->writeFile("Velontra.ini", file);
    w = OpenReport(*env, "AllegatoII");
    ClickCommand(w, "cmdEsci");
    QCOMPARE(env->readFile("Velontra.ini"), file);
  }

  // A province kept in small letters, read by an earlier show; the read then fails. A click into
  // the province and a click out of it, with no key, is no change: the close writes nothing and
  // leaves the file alone, another window's province included, in every type.
  void aVisitWithTheMouseWritesNothing_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QByteArray>("meanwhile");
    const QByteArray small = QByteArray(kIni).replace("Provincia=FC", "Provincia=to");
    for (const QString& marker : ReportMarkers()) {
      TypeRow(marker, "another window's province") << QByteArray(kIni).replace("Provincia=FC", "Provincia=RA");
      TypeRow(marker, "no other window") << small;
    }
  }
  void aVisitWithTheMouseWritesNothing() {
    QFETCH(QString, marker);
    QFETCH(QByteArray, meanwhile);
    env->writeFile("Velontra.ini", QByteArray(kIni).replace("Provincia=FC", "Provincia=to"));
    w = OpenReport(*env, marker);
    ClickCommand(w, "cmdEsci");
    env->writeFile("Velontra.ini", meanwhile);
    FileFaults::fail("Velontra.ini", FileOp::Read, 1);
    w = OpenReport(*env, marker);
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(text("txtProvMan"), QString("to"));
    QWidget* province = Control(w, "txtProvMan");
    ClickInto(province);
    QVERIFY(province->hasFocus());
    ClickInto(Control(w, "txtRagioneMan"));
    QVERIFY(Control(w, "txtRagioneMan")->hasFocus());
    QCOMPARE(ConfigurationRewritesOf([this] { ClickCommand(w, "cmdEsci"); }), 0);
    QCOMPARE(env->readFile("Velontra.ini"), meanwhile);
  }

  // Random sequences of typing and pasting, keys the program reshapes, changes taken back at once
  // or later, boxes the program filled erased, Tab, the arrows to reports with and without a
  // firm, new reports saved, the clearing button and another window writing a key meanwhile, with
  // or without an earlier show that read the file, the close now and then in the same turn as a
  // paste or drop with the mouse: the close leaves the file the model gives, byte for byte, and
  // rewrites it only to write a key.
  void randomSequencesLeaveWhatTheModelGives() {
    // The same sequence closed at once and after Tab and a turn of the event loop leaves the same
    // file.
    for (quint32 seed = 1; seed <= 200; ++seed) {
      const auto run = [this, seed](SequenceEnd end) { return runSequence(seed, end); };
      if (!RunBothEnds(seed, ReportWindow("AllegatoII"), kFirmKeys, run, ShownFirmText)) return;
    }
  }

  // A write that fails leaves the file as it was, says so, and the editor still closes.
  void anUnwritableConfigurationFile() {
    env->writeFile("Velontra.ini", kIni);
    w = OpenReport(*env, "AllegatoII");
    set("txtRagioneMan", "Nuova");
    FileFaults::fail("Velontra.ini", FileOp::Rename);
    w->close();
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Error);
    QCOMPARE(env->ui.lastText(), kUnexpected);
    QCOMPARE(env->readFile("Velontra.ini"), kIni);
    QVERIFY(frmAvvio->isVisible());
  }

  // The card's keys come from one reading of the file, and closing rewrites it once.
  void oneReadOnShowAndOneRewriteOnClose() {
    env->writeFile("Velontra.ini", kIni);
    FileFaults::startCounting();
    w = OpenReport(*env, "AllegatoII");
    QCOMPARE(FileFaults::counted("Velontra.ini", FileOp::Read), 1);
    FileFaults::startCounting();
    set("txtRagioneMan", "Nuova");
    w->close();
    QCOMPARE(FileFaults::counted("Velontra.ini", FileOp::Rename), 1);
    QCOMPARE(FileFaults::counted("Velontra.ini", FileOp::Write), 1);
    QVERIFY(env->readFile("Velontra.ini").contains("Ragione Sociale=Nuova\r\n"));
  }

  // A pasted text with line breaks stays on its key's line: it comes back on one line, and what
  // looks like a section or a key inside it adds nothing to the file.
  void aPastedLineBreakStaysInItsKey_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("two lines") << "Manutenzioni Srl\r\nVia Roma 1" << "Manutenzioni Srl  Via Roma 1";
    QTest::newRow("lines of a file") << "Caldo\r\n[Numerazione Allegati II]\r\nInizio=999"
                                     << "Caldo  [Numerazione Allegati II]  Inizio=999";
    QTest::newRow("bare LF and CR") << "a\nb\rc" << "a b c";
  }
  void aPastedLineBreakStaysInItsKey() {
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    env->writeFile("Velontra.ini", kIni);
    const ReportFileFormat& f = ReportFormat("AllegatoII");
    env->writeFile(ArchiveName(f), QByteArray(12 * f.size, '\0'));
    w = OpenReport(*env, "AllegatoII");
    set("txtRagioneMan", pasted);
    w->close();
    const QByteArray ini = env->readFile("Velontra.ini");
    QCOMPARE(ini.count("\r\n"), kIni.count("\r\n"));
    QCOMPARE(ini.count("\r\n["), kIni.count("\r\n["));
    ShowActive(w);
    QCOMPARE(text("txtRagioneMan"), shown);
    ClickCommand(w, "cmdNuovo");
    QCOMPARE(text("txtNumRapporto"), QString("19"));  // the start 7 and the twelve reports stored
    QVERIFY(env->ui.messages.isEmpty());
  }

  // A rewrite that cannot be finished, injected or on a really full disk, leaves the file byte
  // for byte as it was: never half the new firm and half the old one.
  void aFailedRewriteLeavesTheFileAsItWas_data() {
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("write fails") << false;
    QTest::newRow("full disk") << true;
  }
  void aFailedRewriteLeavesTheFileAsItWas() {
    QFETCH(bool, fullDisk);
    std::unique_ptr<FullDisk> disk;
    if (fullDisk) {
      disk = std::make_unique<FullDisk>();
      if (!disk->available()) QSKIP(qPrintable(disk->why()));
      env->moveTo(disk->path());
    }
    env->writeFile("Velontra.ini", kIni);
    w = OpenReport(*env, "AllegatoII");
    for (const QString& name : kMaintainerControls) set(name, QString(40, u'N'));
    if (fullDisk)
      disk->fill();
    else
      FileFaults::fail("Velontra.ini", FileOp::Write, 1);
    w->close();
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Error);
    QCOMPARE(env->readFile("Velontra.ini"), kIni);
    QVERIFY(frmAvvio->isVisible());
  }

  // The work-sheet menu's road: the year's archive in lblFile, the editor shown on it.
  void theWorkSheetMenuOpensTheYearsArchive() {
    env->ui.clock = QDateTime(QDate(2014, 6, 1), QTime(8, 0));
    ShowActive(frmAvvio);
    QTest::mouseClick(frmAvvio->control("imgLavoro"), Qt::LeftButton);
    QWidget* menu = WindowSet::find("frmLavoro");
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QTest::mouseClick(Control<QPushButton>(menu, "btnAllegatoII"), Qt::LeftButton);
    w = ReportWindow("AllegatoII");
    QVERIFY(QTest::qWaitForWindowActive(w));
    ClickCommand(w, "cmdNuovo");
    QCOMPARE(text("txtNumRapporto"), QString("1"));
    QCOMPARE(text("txtData"), QString("01/06/2014"));
    set("txtCognomeResp", "Rossi");
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->readFile("2014.al2").size(), ReportFormat("AllegatoII").size);
  }
};

VELONTRA_TEST(ReportConfiguration)
#include "tst_ReportConfiguration.moc"
