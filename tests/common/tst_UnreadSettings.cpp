#include <QApplication>
#include <QTest>

#include "common/FileFaults.h"
#include "common/IniFile.h"
#include "common/WindowSet.h"
#include "tests/support/CardDriving.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
const QString kUnexpected =
    QString::fromUtf8("Attenzione: si è verificato un errore imprevisto e l'operazione non è stata completata.");

// The two blocks of the configuration file that editors show and keep: the maintainer firm of
// the reports and the issuing company of the documents, each shared by several editors.
struct Block {
  const char* name;
  const char* window;
  const char* partner;  // another editor of the same block
  const char* section;
  const char* key;
  const char* box;
};
constexpr Block kBlocks[] = {
    {"maintainer firm", "frmAllegatoII", "frmAllegatoIII", "Impresa Manutentrice", "Ragione Sociale", "txtRagioneMan"},
    {"issuing company", "frmPreventivi", "frmFatture", "Ditta Emittente", "Nome", "txtDitta"},
};

void AddBlockColumns() {
  for (const char* column : {"window", "partner", "section", "key", "box"}) QTest::addColumn<QString>(column);
}
QTestData& AddBlockRow(const Block& b, const char* what = "") {
  return QTest::addRow("%s%s", b.name, what) << QString::fromLatin1(b.window) << QString::fromLatin1(b.partner)
                                            << QString::fromLatin1(b.section) << QString::fromLatin1(b.key)
                                            << QString::fromLatin1(b.box);
}

QByteArray Configuration(const QString& section, const QString& key) {
  return "[Altro]\r\nChiave=1\r\n[" + section.toLatin1() + "]\r\n" + key.toLatin1() + "=Caldo Sud Srl\r\nComune=Cesena\r\n";
}
}  // namespace

// A block of the configuration file that could not be read when its editor was shown is not
// written back from the texts the editor kept: only the keys the user changed after that show
// are written. The state is each editor's own.
class UnreadSettings : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  QString stored(const QString& section, const QString& key) {
    return IniFile(env->path("Velontra.ini")).readString(section, key);
  }
  // The editor shown, its block's read failing when `unreadable`.
  QWidget* show(const QString& window, bool unreadable) {
    if (unreadable) FileFaults::fail("Velontra.ini", FileOp::Read, 1);
    QWidget* w = WindowSet::find(window);
    ShowActive(w);
    return w;
  }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  // The read fails at the show and works again at the close: the error is said once, and the
  // file stays byte for byte unless the user typed a firm, which is then stored.
  void aCloseWritesOnlyWhatWasChanged_data() {
    AddBlockColumns();
    QTest::addColumn<QString>("typed");
    for (const Block& b : kBlocks) {
      AddBlockRow(b, ", nothing typed") << QString();
      AddBlockRow(b, ", a firm typed") << QString("Idraulica Rossi");
    }
  }
  void aCloseWritesOnlyWhatWasChanged() {
    QFETCH(QString, window);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    const QByteArray ini = Configuration(section, key);
    env->writeFile("Velontra.ini", ini);
    QWidget* w = show(window, true);
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastText(), kUnexpected);
    QCOMPARE(TextOf(Control(w, box)), QString());
    if (!typed.isEmpty()) QTest::keyClicks(Control(w, box), typed);
    w->close();
    QCOMPARE(env->ui.messages.size(), 1);
    if (typed.isEmpty()) {
      QCOMPARE(env->readFile("Velontra.ini"), ini);
    } else {
      // The typed key alone: the others keep what the file holds, which the card never showed.
      QCOMPARE(env->readFile("Velontra.ini"), QByteArray(ini).replace("=Caldo Sud Srl", "=" + typed.toLatin1()));
    }
  }

  // Two editors of one block: the one whose read failed writes nothing, while the other one,
  // which read the block, writes it as usual; a later show that reads the block ends the
  // failed state, and the close writes again whatever the card holds.
  void theFailedReadIsTheEditorsOwn_data() {
    AddBlockColumns();
    for (const Block& b : kBlocks) AddBlockRow(b);
  }
  void theFailedReadIsTheEditorsOwn() {
    QFETCH(QString, window);
    QFETCH(QString, partner);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, box);
    env->writeFile("Velontra.ini", Configuration(section, key));
    QWidget* unread = show(window, true);
    QWidget* read = show(partner, false);
    QCOMPARE(TextOf(Control(read, box)), QString("Caldo Sud Srl"));
    SetTextOf(Control(read, box), "Freddo Nord");
    read->close();
    QCOMPARE(stored(section, key), QString("Freddo Nord"));
    unread->close();
    QCOMPARE(stored(section, key), QString("Freddo Nord"));

    unread = show(window, false);
    QCOMPARE(TextOf(Control(unread, box)), QString("Freddo Nord"));
    SetTextOf(Control(unread, box), QString());  // the text it held after the failed show
    unread->close();
    QCOMPARE(stored(section, key), QString());
    QCOMPARE(env->ui.messages.size(), 1);
  }
};

VELONTRA_TEST(UnreadSettings)
#include "tst_UnreadSettings.moc"
