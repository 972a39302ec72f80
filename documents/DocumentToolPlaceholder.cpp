/*
 * Builds the notice dialog of a document tool: wrapped crimson kNotAvailableText text, a Chiudi
 * button that closes it, and the hidden lblMemory and lblAnno labels the editor writes into. The
 * window is centred on screen when built.
 */
#include "documents/DocumentToolPlaceholder.h"

#include <QLabel>

#include "common/Controls.h"
#include "common/Fonts.h"
#include "documents/DocumentEditor.h"

DocumentToolPlaceholder::DocumentToolPlaceholder(const QString& name, const QString& caption, QWidget* owner)
    : DialogForm(name, owner) {
  setCaption(caption);
  setClientSize(460, 150);
  QLabel* notice = MakeLabel(this, QStringLiteral("lblAvviso"), QString::fromUtf8(kNotAvailableText),
                             {20, 20, 420, 60}, Fonts::verdana(11), Colors::crimson());
  notice->setWordWrap(true);
  CommandButton* btnChiudi = MakeButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), {175, 96, 110, 32});
  lblMemory = MakeHiddenLabel(this, QStringLiteral("lblMemory"));
  lblAnno = MakeHiddenLabel(this, QStringLiteral("lblAnno"));
  // lblAnno starts with the same text as a summary's own lblAnno.
  lblAnno->setText(QStringLiteral("ANNO"));
  connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
  centerOnScreen();
}
