/*
 * Loads help topics from resource text and shows them in a modal help window. LoadHelpTopic scans
 * a resource for one topic and HelpText joins its paragraphs. HelpWindowFill then builds a
 * TfrmGuida, sets its title label and text, runs it modally and frees it when the call returns.
 * The window itself is read-only text plus a link that opens the PDF guide from the data folder.
 */
#include "app/TfrmGuida.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <memory>
#include <stdexcept>

#include "app/Artwork.h"
#include "common/Controls.h"
#include "common/DataFolder.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/TMisc.h"
#include "common/TextRoutines.h"

HelpTopic LoadHelpTopic(const QString& resource, const QString& key) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) throw std::logic_error("no help resource " + resource.toStdString());
  const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
  const QString header = u'[' + key + u']';
  HelpTopic topic;
  bool inside = false;
  QString paragraph;
  auto closeParagraph = [&] {
    if (!paragraph.isEmpty()) topic.paragraphs << paragraph;
    paragraph.clear();
  };
  for (const QString& raw : lines) {
    const QString line = TrimText(raw);
    // Lines are trimmed first, so an indented "#" or "[" still counts as a comment or a header.
    if (line.startsWith(u'#')) continue;
    if (line.startsWith(u'[')) {
      // The first header after the wanted topic ends the scan; headers before it are only skipped.
      if (inside) break;
      // The title is whatever follows the bracketed key: "[lavoro] Schede." gives the title
      // "Schede.".
      if (line.startsWith(header)) {
        inside = true;
        topic.title = TrimText(line.mid(header.size()));
      }
      continue;
    }
    if (!inside) continue;
    // Example: the lines "a", "b", "", "c" give the paragraphs "a b" and "c"; runs of blank lines
    // add no empty paragraph, because closeParagraph skips one.
    if (line.isEmpty())
      closeParagraph();
    else
      paragraph += (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + line;
  }
  // Closes the last paragraph when the topic runs to the end of the resource.
  closeParagraph();
  if (!inside) throw std::logic_error("no help topic " + key.toStdString());
  return topic;
}

QString HelpText(const QStringList& paragraphs) { return paragraphs.join(QStringLiteral("\r\n\r\n")); }

void HelpWindowFill(QWidget* owner, const QString& title, const QString& text) {
  // The unique_ptr frees the window once showModal returns.
  auto help = std::make_unique<TfrmGuida>(owner);
  help->control<QLabel>(QStringLiteral("lblTitolo"))->setText(title);
  help->setHelpText(text);
  help->showModal();
}

void HelpWindowFill(QWidget* owner, const HelpTopic& topic) {
  HelpWindowFill(owner, topic.title, HelpText(topic.paragraphs));
}

TfrmGuida::TfrmGuida(QWidget* owner) : DialogForm(QStringLiteral("frmGuida"), owner) {
  setCaption(QStringLiteral(" Guida all'utilizzo del software"));
  // The client area: the window manager adds its own frame around it.
  setClientSize(670, 572);
  removeTitleButtons();
  SetGradientBackground(this, Qt::white, QColor(0xBF, 0xD8, 0xEF));

  lblTitolo = MakeLabel(this, "lblTitolo", QStringLiteral("Argomento della guida."), {22, 14, 625, 32},
                        Fonts::arial(16, true), Colors::crimson());
  txtGuida = new QPlainTextEdit(this);
  txtGuida->setObjectName(QStringLiteral("txtGuida"));
  txtGuida->setGeometry(22, 52, 625, 350);
  txtGuida->setFont(Fonts::verdana(12, true));
  txtGuida->setReadOnly(true);
  txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  txtGuida->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

  MakePicture(this, "imgLogo", {22, 420, 300, 90}, Artwork::ProductLogo({300, 64}));
  imgPDF = MakeImage(this, "imgPDF", {340, 430, 32, 32}, Picture(QStringLiteral("pdf")));
  lnkWeb = MakeLink(this, "lnkWeb", QStringLiteral("Visualizza guida completa in formato PDF"), {378, 434, 280, 24},
                    Fonts::tahoma(14));
  btnChiudi = MakeButton(this, "btnChiudi", QStringLiteral("Chiudi"), {537, 520, 110, 34});
  btnChiudi->setFont(Fonts::verdana(12));

  AttachLink(lnkWeb, {imgPDF}, [this] { lnkWebClick(); });
  connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
  centerOnScreen();
}

void TfrmGuida::setHelpText(const QString& text) { txtGuida->setPlainText(NormalizeLineBreaks(text)); }

void TfrmGuida::FormShow() { btnChiudi->setFocus(); }

void TfrmGuida::btnChiudiClick() { close(); }

// DataFolder::path() is joined to the file name directly, so it must end with a separator.
void TfrmGuida::lnkWebClick() { TMisc::Open(u'"' + DataFolder::path() + QStringLiteral("Guida.pdf\"")); }
