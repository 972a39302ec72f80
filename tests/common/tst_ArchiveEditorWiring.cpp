#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "common/ArchiveEditor.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
constexpr RecordField kRecord[] = {TextField("Nome", 10)};
constexpr CardItem kItems[] = {{CardItemKind::Edit, "txtNome", "Nome:", 0, 0}};
constexpr CardSection kCard[] = {{"shpCard", "Scheda", kItems, 0, 0}};
constexpr FieldDesign kFields[] = {{"txtNome", 10, "txtNome"}};
constexpr CommandDesign kCommands[] = {{"cmdNuovo", "Nuovo"}, {"cmdSalva", "Salva"}, {"cmdEsci", "Esci"}};
const ArchiveEditorDesign kDesign{"frmProva", "Prova", kRecord, "Prova.pro", kCard, kFields, kCommands, {}, {},
                                  "txtNome", "Nome", nullptr};

// An editor of one field and three commands that wires one more handler by name.
class WiredEditor : public ArchiveEditor {
 public:
  explicit WiredEditor(const char* extra) : ArchiveEditor(kDesign) { onClick(extra, [this] { ++clicks; }); }
  int clicks = 0;
};
}  // namespace

// Commands are wired by name: a name no control has stops the window's creation instead of
// leaving a dead button behind.
class ArchiveEditorWiring : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

 private slots:
  void init() { env = std::make_unique<TestEnv>(); }
  void cleanup() { env.reset(); }

  void aMisspeltCommandThrows() { QVERIFY_THROWS_EXCEPTION(std::logic_error, WiredEditor("cmdSalvaa")); }

  void theListedCommandsAndTheirHintsAreWired() {
    WiredEditor editor("cmdSalva");
    editor.control<QLineEdit>("txtNome")->setText("Rossi");
    QTest::mouseClick(editor.control<QPushButton>("cmdSalva"), Qt::LeftButton);
    QCOMPARE(editor.clicks, 1);
    QCOMPARE(env->readFile("Prova.pro").size(), 11);  // the editor's own Save ran too
    // The arrows of a command column are the editor's own, wired with the rest.
    editor.control<QLineEdit>("txtNome")->setText("x");
    // The window is never laid out here, so the arrow has no height to click into: press it.
    editor.control<QPushButton>("cmdPrimo")->click();
    QCOMPARE(editor.control<QLineEdit>("txtNome")->text(), QString("Rossi"));
  }
};

VELONTRA_TEST(ArchiveEditorWiring)
#include "tst_ArchiveEditorWiring.moc"
