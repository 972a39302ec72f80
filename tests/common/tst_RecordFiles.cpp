/*
 * Checks the fixed-size record format and the record file that stores it. A Record lays fields out
 * by a RecordLayout: each text field is a length byte followed by its capacity, and flags are
 * short text fields read as yes, no or neither. RecordFile reads and writes whole records of a
 * given size by index, throwing AccessError on a failed or out-of-range operation. A fresh TestEnv
 * in init gives each test its own folder, and FileFaults makes a named file operation fail.
 */
#include <QTest>

#include "clients/ClientRecord.h"
#include "common/Errors.h"
#include "common/FileFaults.h"
#include "common/RecordFile.h"
#include "common/RecordLayout.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// A takes 6 bytes (length byte plus 5), F takes 3 bytes at offset 6 (its length byte and two text
// bytes), and W takes 7 bytes at offset 9, so the record is 16 bytes.
constexpr RecordField kSmall[] = {TextField("A", 5), FlagField("F"), FlagField("W", 6)};
const RecordLayout& small() { return RecordLayout::of(kSmall); }
}  // namespace

class RecordFiles : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

 private slots:
  void init() { env = std::make_unique<TestEnv>(); }
  void cleanup() { env.reset(); }

  void clientLayoutOffsets_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("capacity");
    // Spot checks across the record, the blocks included.
    QTest::newRow("Cognome") << "Cognome" << 0 << 30;
    QTest::newRow("Prov") << "Prov" << 296 << 2;
    QTest::newRow("Terzo") << "Terzo" << 321 << 2;
    // Each field spans one byte more than its capacity: Iban at 641 with 27 ends at 669, where
    // Impianto and the plant block start, and Ricontatta at 1387 with 20 ends at 1408, where
    // Pubblicita starts.
    QTest::newRow("Iban") << "Iban" << 641 << 27;
    QTest::newRow("Impianto") << "Impianto" << 669 << 50;
    QTest::newRow("PotenzaMax") << "PotenzaMax" << 864 << 20;
    QTest::newRow("Ricontatta") << "Ricontatta" << 1387 << 20;
    QTest::newRow("Pubblicita") << "Pubblicita" << 1408 << 20;
    QTest::newRow("File01") << "File01" << 1429 << 250;
    // Desc03 at 2684 with 250 ends at 2935, the whole record size checked below.
    QTest::newRow("Desc03") << "Desc03" << 2684 << 250;
  }
  void clientLayoutOffsets() {
    QFETCH(QString, field);
    QFETCH(int, offset);
    QFETCH(int, capacity);
    const RecordLayout& l = RecordLayout::of(kClientRecord);
    QCOMPARE(l.size(), 2935);
    QCOMPARE(l.field(field).offset, offset);
    QCOMPARE(l.field(field).capacity, capacity);
    QCOMPARE(l.blockOffset("PlantSummaryBlock"), 669);
    QCOMPARE(l.blockOffset("AttachmentBlock"), 1429);
  }

  void textsAreTrimmedEncodedThenCut_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("trimmed") << "  Rossi  " << QByteArray("\x05Rossi", 6) << "Rossi";
    // Trimming comes before the cut, so cutting "abcd efg" to 5 bytes keeps the inner space, which
    // the read then trims away.
    QTest::newRow("cut after trim keeps an inner space") << "abcd efg" << QByteArray("\x05" "abcd ", 6) << "abcd";
    QTest::newRow("accent is one byte") << QString::fromUtf16(u"Nicolò") << QByteArray("\x05Nicol", 6) << "Nicol";
    // Each character takes one byte in the code page, so the length byte counts 3 for three
    // characters and the rest stays zero.
    QTest::newRow("euro") << QString::fromUtf16(u"€ 5") << QByteArray("\x03\x80 5\0\0", 6) << QString::fromUtf16(u"€ 5");
    QTest::newRow("not in the code page") << QString::fromUtf16(u"Ā") << QByteArray("\x01?\0\0\0\0", 6) << "?";
    QTest::newRow("empty") << "" << QByteArray(6, '\0') << "";
  }
  void textsAreTrimmedEncodedThenCut() {
    QFETCH(QString, value);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);
    Record r(small());
    r.setText("A", value);
    // The expected bytes are padded with zeros to the 6 bytes that field A occupies.
    QCOMPARE(r.bytes().left(6), bytes.leftJustified(6, '\0'));
    QCOMPARE(r.text("A"), readBack);
  }

  void flags() {
    Record r(small());
    r.setFlag("F", true);
    r.setFlag("W", false);
    // F holds its length byte and two text bytes; W holds "No" padded with zeros to its capacity
    // of 6.
    QCOMPARE(r.bytes().mid(6), QByteArray("\x02S\xEC\x02No\0\0\0\0", 10));
    QCOMPARE(r.flag("F"), std::optional<bool>(true));
    QCOMPARE(r.flag("W"), std::optional<bool>(false));
    // A flag reads back only from the exact stored yes or no text: "SI" or an empty text gives no
    // value.
    r.setText("F", "SI");
    QCOMPARE(r.flag("F"), std::optional<bool>());
    r.setText("W", "");
    QCOMPARE(r.flag("W"), std::optional<bool>());
  }

  void oversizedLengthBytesAreClamped() {
    // Nine bytes: A's length byte says 255 but is read as its capacity 5, F's says 9 and is read
    // as 2, and W, at offset 9, lies past the data.
    QByteArray bytes("\xFFhello\x09S\xEC", 9);
    const Record r(small(), bytes);
    QCOMPARE(r.text("A"), QString("hello"));
    QCOMPARE(r.flag("F"), std::optional<bool>(true));  // 9 read as 2
    QCOMPARE(r.text("W"), QString());                   // past the given bytes: zeros
  }

  void missingFileIsCreatedEmpty() {
    RecordFile f(env->path("x.pro"), 10);
    QCOMPARE(f.count(), 0);
    f.close();
    QVERIFY(env->exists("x.pro"));
    QCOMPARE(env->readFile("x.pro").size(), 0);
  }

  void partialTailIsIgnoredAndOverwrittenByAppend() {
    env->writeFile("x.pro", QByteArray(10, 'a') + QByteArray(10, 'b') + "ccc");
    RecordFile f(env->path("x.pro"), 10);
    // With 10-byte records the 23-byte file counts 2 records, and the 3 trailing bytes are left
    // out of the count.
    QCOMPARE(f.count(), 2);
    f.seek(1);
    QCOMPARE(f.read(), QByteArray(10, 'b'));
    QCOMPARE(f.position(), 2);
    QVERIFY_THROWS_EXCEPTION(AccessError, f.read());  // the tail is no record
    f.seek(f.count());
    // Appending at index 2 writes at byte 20, over the partial tail, leaving a 30-byte file.
    f.write(QByteArray(10, 'd'));
    QCOMPARE(f.position(), 3);
    f.close();
    QCOMPARE(env->readFile("x.pro"), QByteArray(10, 'a') + QByteArray(10, 'b') + QByteArray(10, 'd'));
  }

  void noGapsBeyondTheEnd() {
    env->writeFile("x.pro", QByteArray(10, 'a'));
    RecordFile f(env->path("x.pro"), 10);
    // The file holds one record, so index 1, the append place, is the furthest seek; index 2 would
    // leave a gap.
    QVERIFY_THROWS_EXCEPTION(AccessError, f.seek(2));
    QVERIFY_THROWS_EXCEPTION(AccessError, f.write(QByteArray(9, 'x')));  // not a whole record
    f.close();
    QCOMPARE(env->readFile("x.pro"), QByteArray(10, 'a'));
  }

  void anExistingFileThatCannotBeOpenedIsNeverReplaced() {
    QDir(env->dir.path()).mkdir("x.pro");
    // A folder stands at the file's path; the constructor must throw rather than put a file there.
    QVERIFY_THROWS_EXCEPTION(AccessError, RecordFile(env->path("x.pro"), 10));
    QVERIFY(QFileInfo(env->path("x.pro")).isDir());
  }

  void injectedFailuresThrow_data() {
    QTest::addColumn<int>("op");
    for (FileOp op : {FileOp::Open, FileOp::Seek, FileOp::Read, FileOp::Write, FileOp::Close})
      QTest::newRow(QByteArray::number(int(op)).constData()) << int(op);
  }
  void injectedFailuresThrow() {
    QFETCH(int, op);
    env->writeFile("x.pro", QByteArray(10, 'a'));
    // Each row makes one operation fail; the block runs every operation once, so whichever one
    // fails must surface as AccessError.
    FileFaults::fail("x.pro", FileOp(op));
    QVERIFY_THROWS_EXCEPTION(AccessError, {
      RecordFile f(env->path("x.pro"), 10);
      f.seek(0);
      f.read();
      f.seek(0);
      f.write(QByteArray(10, 'b'));
      f.close();
    });
  }
};

VELONTRA_TEST(RecordFiles)
#include "tst_RecordFiles.moc"
