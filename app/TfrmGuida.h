#pragma once
// The help window and the way every window shows its help. Help texts live in resources, one
// per folder of the program (":/help/app.txt" for the shell's windows); a topic is a title and
// its paragraphs.
#include <QStringList>

#include "common/Forms.h"

class ClickLabel;
class CommandButton;
class QLabel;
class QPlainTextEdit;

struct HelpTopic {
  QString title;
  QStringList paragraphs;
};

// Reads one topic of a help resource. A help resource is UTF-8 text: a line "[key] Title."
// opens a topic, blank lines separate its paragraphs, the lines of one paragraph are joined
// by a blank, and lines starting with "#" are comments. A missing resource or topic is a
// programming error (std::logic_error).
HelpTopic LoadHelpTopic(const QString& resource, const QString& key);
// The help text of the window: the paragraphs joined by CR LF CR LF.
QString HelpText(const QStringList& paragraphs);

// Shows a help window owned by `owner` with this title and text, modally, and frees it.
void HelpWindowFill(QWidget* owner, const QString& title, const QString& text);
// The same with a topic: HelpWindowFill(this, LoadHelpTopic(":/help/app.txt", "lavoro")).
void HelpWindowFill(QWidget* owner, const HelpTopic& topic);

class TfrmGuida : public DialogForm {
  Q_OBJECT
 public:
  explicit TfrmGuida(QWidget* owner);

  // The text as the caller wrote it; the window shows each CR LF pair as one line break.
  void setHelpText(const QString& text);

  void btnChiudiClick();
  void lnkWebClick();

 protected:
  void FormShow() override;

 private:
  QLabel* lblTitolo;
  QPlainTextEdit* txtGuida;
  CommandButton* btnChiudi;
  ClickLabel* lnkWeb;
  ClickLabel* imgPDF;
};
