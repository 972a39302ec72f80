#include "documents/DocumentFields.h"

#include <QKeyEvent>
#include <QLabel>
#include <QList>

#include "common/FieldEvents.h"
#include "common/Forms.h"
#include "common/Decimal.h"
#include "common/NumberText.h"
#include "common/TextRoutines.h"
#include "documents/DocumentCalculation.h"

namespace {
// The number of the text cut to the box, rounded to 4 decimals, however long its text.
std::optional<QString> roundedFigure(const QString& cut) {
  const std::optional<Decimal> value = TextToNumber(cut);
  if (!value) return std::nullopt;
  return NumberToText(RoundToDecimals(*value, 4));
}

// A number too large to calculate, cut to the box: it stays as it is, for the calculation to
// say so, rather than becoming another number or none.
bool isTooLarge(const QString& cut) { return ReadNumber(cut).status == NumberStatus::TooLarge; }
}  // namespace

QString DocumentNumberExit(const QString& text, int capacity) {
  const QString cut = LeftChars(text, capacity);
  return isTooLarge(cut) ? cut : PlainNumberFieldExit(cut, capacity, QString());
}

QString DocumentPriceExit(const QString& text, int capacity) {
  const QString cut = LeftChars(text, capacity);
  if (TrimText(cut).isEmpty()) return QString();
  if (isTooLarge(cut)) return cut;
  const std::optional<QString> figure = roundedFigure(cut);
  return figure ? PadMoneyText(*figure) : QStringLiteral("0,00");
}

void ApplyNumericFields(QWidget* window, std::span<const NumericFieldDesign> fields, bool windowTakesTab) {
  for (const NumericFieldDesign& f : fields) {
    const QString name = QString::fromLatin1(f.control);
    QWidget* control = Control(window, name);
    QList<QLabel*> figures;
    if (f.emptiesRowAmount) figures << Control<QLabel>(window, QStringLiteral("txtImporto") + RightChars(name, 2));
    for (const char* total : kTotalLabels) figures << Control<QLabel>(window, QString::fromLatin1(total));
    AttachFieldBehaviour(control, QStringLiteral("eff") + name.mid(3), f.capacity, Control(window, QString::fromLatin1(f.next)),
                         f.keys, TypingRule::None, f.exit, f.capacity, windowTakesTab);
    // Hung last, so it runs first: the figures are gone before the key is looked at. Tab only
    // moves the focus on and empties nothing.
    AttachHooks(control, {[figures](QKeyEvent* e) {
                            if (!IsTabKey(e->key()))
                              for (QLabel* l : figures) l->clear();
                            return false;
                          },
                          nullptr, nullptr, nullptr});
  }
}
