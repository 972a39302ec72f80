#pragma once
// The article picker of the document rows: it searches the article file as the article search
// does, shows the article of the selected line with its stock, and imports it into the row of
// the document that opened it (ArticleRowFill), lowering its stock in the file when asked.
//
// Each line keeps the position of the article it was built from, and an import acts on that
// article alone: read again there, it must still give the line, or the picker asks for a new
// search. Nothing of the article file is written before every check has passed.
#include "common/RecordTemplate.h"
#include "common/SearchWindow.h"

class QLineEdit;

class TfrmImportaMagazzino : public SearchWindow {
  Q_OBJECT
 public:
  explicit TfrmImportaMagazzino(QWidget* owner);
  // A new picker owned by a document editor, told the row's marker and, when it is not empty,
  // the row's quantity (otherwise the picker's own "0" stays); shown modally and freed.
  static void open(QWidget* owner, const QString& marker, const QString& quantity);

  // Shows the article of the selected line: code, description, stock, and the hidden cost,
  // value and position. A file that cannot be read leaves the labels as they were.
  void lstRecordsClick();
  // The import that lowers the article's stock by the quantity, and the one that does not.
  void btnAggiornaClick();
  void btnNonAggiornareClick();
  // Recomputes the hidden value from the hidden cost and the stock shown.
  void btnValoreClick();
  // A double click is two clicks: the picker imports only through its buttons.
  void lstRecordsDblClick() override {}

 protected:
  // Never called: the picker does not load on a double click.
  void pick(const Record&, int) override {}

 private:
  void importArticle(bool lowerStock);
  // A check the import failed: the warning, and the picker stays open as it was.
  void refuse(const QString& text);

  LineBuilder line_;
  QLineEdit* txtQuant;
  QLabel* lblCodice;
  QLabel* lblDescrizione;
  QLabel* lblGiacenza;
  QLabel* lblPosizione;
  QLabel* lblCosto;
  QLabel* lblValore;
};
