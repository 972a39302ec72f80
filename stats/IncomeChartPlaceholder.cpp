#include "stats/IncomeChartPlaceholder.h"

#include <QLineEdit>

#include "app/SectionPlaceholder.h"
#include "common/Controls.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/UiServices.h"

IncomeChartPlaceholder::IncomeChartPlaceholder(const QString& name, const QString& caption, const QString& title)
    : SectionForm(name) {
  setCaption(caption);
  QWidget* start = BuildPlaceholderPanel(this, QStringLiteral("panAvvio"), title);
  MakeLabel(start, "lblAnno", QStringLiteral("Anno:"), {20, 120, 70, 32}, Fonts::verdana(14));
  MakeEdit(start, "txtAnno", {94, 120, 93, 32}, Fonts::verdana(14, true));
  // The container is hidden from the start, and FormShow hides it again on every show.
  MakeCentredPanel(this, QStringLiteral("panContainer"), {995, 692})->hide();
}

void IncomeChartPlaceholder::FormShow() {
  auto* year = control<QLineEdit>(QStringLiteral("txtAnno"));
  year->setText(Ui().today().toString(QStringLiteral("yyyy")));
  year->setFocus();
  control(QStringLiteral("panAvvio"))->show();
  control(QStringLiteral("panContainer"))->hide();
}
