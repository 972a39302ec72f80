#pragma once
// The article search: finds articles by up to ten criteria, lists them as "Articoli in
// magazzino", and on a double-click loads the chosen article into the article editor when its
// opener is the editor (marker "magazzino").
#include "common/SearchWindow.h"

class TfrmTrovaMagazzino : public SearchWindow {
  Q_OBJECT
 public:
  explicit TfrmTrovaMagazzino(QWidget* owner);
  // A new search owned by the opener, with its marker, shown modally and freed.
  static void open(QWidget* owner, const QString& marker);

 protected:
  void pick(const Record& record, int position) override;
};

// The line of an article in the search and its criteria; the article picker of the documents
// has the same.
extern const LinePiece kArticleSearchLine[7];
extern const SearchCriterion kArticleSearchCriteria[10];
