/*
 * Builds the year panel and its year entry from the shared control makers at fixed pixel
 * positions, and checks the typed year before a caller opens an archive. BuildYearPanel places
 * MakeYearEntry's controls at (410, 240) inside a centred 995 by 692 panel, then adds the
 * pictures, the images and the hidden lblFile. The caller wires the commands.
 */
#include "common/YearPanel.h"

#include <QLineEdit>
#include <QPoint>

#include "common/Controls.h"
#include "common/FieldEvents.h"
#include "common/FieldTable.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"

YearEntry MakeYearEntry(QWidget* page, QPoint at) {
  MakeLabel(page, "lblApri", QStringLiteral("Indicare l'anno solare e premere Apri."), {at.x(), at.y(), 420, 24},
            Fonts::tahoma(14));
  YearEntry e{};
  // The field sits 32 pixels below the prompt and Apri 8 pixels lower still, so the 40-high button
  // is centred on the 56-high field at y + 60.
  e.year = MakeEdit(page, QStringLiteral("txtAnno"), {at.x(), at.y() + 32, 150, 56}, Fonts::verdana(28, true));
  e.open = MakeButton(page, QStringLiteral("btnApri"), QStringLiteral("Apri"), {at.x() + 170, at.y() + 40, 120, 40});
  // Digits only, the year selected by the click that enters it, cut to four characters; Enter
  // moves to Apri without pressing it; Tab leaves.
  AttachFieldBehaviour(e.year, QStringLiteral("effAnno"), 4, e.open, KeyFilter::FigureDigits, TypingRule::None,
                       nullptr, 0, true);
  QWidget::setTabOrder(e.year, e.open);
  return e;
}

YearPanel BuildYearPanel(QWidget* window, const QString& heading, const QPixmap& logo) {
  YearPanel p{};
  p.panel = MakeCentredPanel(window, QStringLiteral("panAvvio"), {995, 692});
  const QColor navy(0x48, 0x3D, 0x8B);
  MakePicture(p.panel, QStringLiteral("imgTitolo"), {150, 40, 695, 70},
              TextPicture({695, 70}, heading, Fonts::verdana(30, true), navy));
  MakePicture(p.panel, QStringLiteral("imgLogo01"), {40, 30, 90, 90}, logo);
  MakePicture(p.panel, QStringLiteral("imgLogo02"), {865, 30, 90, 90}, logo);
  MakePicture(p.panel, QStringLiteral("icoOperatore"), {300, 250, 90, 90}, Picture(QStringLiteral("tecnico")));
  const YearEntry entry = MakeYearEntry(p.panel, {410, 240});
  p.year = entry.year;
  p.open = entry.open;
  p.help = MakeImage(p.panel, QStringLiteral("imgGuida"), {410, 420, 48, 48}, Picture(QStringLiteral("guida")));
  p.exit = MakeImage(p.panel, QStringLiteral("imgEsci"), {480, 420, 48, 48}, Picture(QStringLiteral("esci")));
  p.file = MakeHiddenLabel(p.panel, QStringLiteral("lblFile"));
  return p;
}

std::optional<QString> TypedYear(QWidget* owner, QLineEdit* field) {
  const QString typed = field->text();
  // The text is checked as typed, not trimmed: " 2024" has five characters and is refused.
  if (typed.size() != 4 || !IsAllDigits(typed)) {
    ShowWarning(owner, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    FocusFigure(field);
    return std::nullopt;
  }
  return typed;
}
