#include "app/Manual.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "app/Maker.h"
#include "common/Controls.h"
#include "common/DataFolder.h"
#include "common/Errors.h"
#include "common/Fonts.h"
#include "common/WholeFile.h"
#include "documents/DocumentExport.h"
#include "documents/DocumentKind.h"
#include "reports/ii/TfrmExpAllegatiII.h"
#include "reports/iii/TfrmExpAllegatiIII.h"
#include "reports/iv/TfrmExpAllegatiIV.h"
#include "reports/v/TfrmExpAllegatiV.h"

namespace {
HelpTopic Topic(const char* resource, const char* key) {
  return LoadHelpTopic(QStringLiteral(":/help/") + QLatin1String(resource), QString::fromLatin1(key));
}

const int kDpi = 300;
// Sizes in 1/96 inch, as everywhere on paper.
const int kCoverSize = 30, kSubtitleSize = 20, kTitleSize = 18, kTextSize = 13, kFooterSize = 10;

QString ManualName() { return QStringLiteral("Guida all'utilizzo del software"); }

// Topics in a row with one text: their titles stand together above it. Topics of one title (a
// menu's help and its section's) share one heading, at the first one's place: their texts follow
// each other under it, a blank line apart.
struct Chapter {
  QStringList titles;
  std::vector<QStringList> texts;
};

std::vector<Chapter> Chapters() {
  std::vector<Chapter> chapters;
  for (const HelpTopic& topic : ManualTopics()) {
    const auto titled = std::find_if(chapters.begin(), chapters.end(),
                                     [&](const Chapter& c) { return c.titles.contains(topic.title); });
    if (titled != chapters.end()) {
      if (std::find(titled->texts.begin(), titled->texts.end(), topic.paragraphs) == titled->texts.end())
        titled->texts.push_back(topic.paragraphs);
    } else if (!chapters.empty() && chapters.back().texts == std::vector{topic.paragraphs}) {
      chapters.back().titles << topic.title;
    } else {
      chapters.push_back({{topic.title}, {topic.paragraphs}});
    }
  }
  return chapters;
}

// Ligatures left out, so that the PDF's words are searched and copied as they are written.
QFont PaperFont(QFont font, int size) {
  font = Fonts::forPaper(font, size, kDpi);
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

QTextCharFormat CharFormat(const QFont& font, int size, const QColor& color = Qt::black) {
  QTextCharFormat format;
  format.setFont(PaperFont(font, size));
  format.setForeground(color);
  return format;
}

// The first and the last title block of a chapter.
using TitleBlocks = std::pair<QTextBlock, QTextBlock>;

// Every chapter, its titles and then its paragraphs. Returns each chapter's title blocks.
QList<TitleBlocks> FillManual(QTextDocument& doc, double line) {
  QTextCursor cursor(&doc);
  const QTextCharFormat title = CharFormat(Fonts::arial(kTitleSize, true), kTitleSize, Colors::crimson());
  const QTextCharFormat text = CharFormat(Fonts::verdana(kTextSize), kTextSize);
  QTextBlockFormat paragraphBlock;
  paragraphBlock.setAlignment(Qt::AlignJustify);
  paragraphBlock.setBottomMargin(line * 0.6);
  // The document begins with an empty block: the first text goes into it.
  bool empty = true;
  auto startBlock = [&](const QTextBlockFormat& format, const QTextCharFormat& chars) {
    if (empty) {
      cursor.setBlockFormat(format);
      cursor.setBlockCharFormat(chars);
    } else {
      cursor.insertBlock(format, chars);
    }
    empty = false;
  };
  QList<TitleBlocks> titles;
  for (const Chapter& chapter : Chapters()) {
    TitleBlocks blocks;
    for (qsizetype i = 0; i < chapter.titles.size(); ++i) {
      QTextBlockFormat titleBlock;
      titleBlock.setTopMargin(i == 0 ? line * 1.5 : 0);
      titleBlock.setBottomMargin(i + 1 == chapter.titles.size() ? line * 0.6 : 0);
      startBlock(titleBlock, title);
      cursor.insertText(chapter.titles[i], title);
      if (i == 0) blocks.first = cursor.block();
      blocks.second = cursor.block();
    }
    titles << blocks;
    for (std::size_t t = 0; t < chapter.texts.size(); ++t) {
      if (t > 0) startBlock(QTextBlockFormat(), text);  // the blank line between two texts
      for (const QString& p : chapter.texts[t]) {
        startBlock(paragraphBlock, text);
        cursor.insertText(p, text);
      }
    }
  }
  return titles;
}

// A chapter whose titles would stand at the foot of a page, without two lines of their text
// under them, begins on the next page.
void KeepTitlesWithTheirText(QTextDocument& doc, const QList<TitleBlocks>& titles, double line) {
  const double page = doc.pageSize().height();
  QAbstractTextDocumentLayout* layout = doc.documentLayout();
  for (const TitleBlocks& chapter : titles) {
    const double top = layout->blockBoundingRect(chapter.first).top();
    const double bottom = layout->blockBoundingRect(chapter.second).bottom() + 2 * line;
    if (int(top / page) == int(bottom / page)) continue;
    QTextCursor cursor(chapter.first);
    QTextBlockFormat format = chapter.first.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(format);
  }
}
}  // namespace

std::vector<HelpTopic> ManualTopics() {
  return {
      Topic("app.txt", "avvio"),
      // Clienti
      Topic("clients.txt", "anagrafica"),
      Topic("clients.txt", "esportazione"),
      // Impianti: the menu, the four plant archives and their exports
      Topic("app.txt", "impianti"),
      Topic("plants.txt", "impianti"),
      Topic("plants.txt", "esportazione"),
      // Scadenzario: the schedule, its lists of due dates and its export
      Topic("schedule.txt", "scadenzario"),
      Topic("schedule.txt", "scadenze"),
      Topic("schedule.txt", "esportazione"),
      // Magazzino
      Topic("warehouse.txt", "magazzino"),
      Topic("warehouse.txt", "esportazione"),
      // Inventario
      Topic("app.txt", "inventario"),
      // Schede di Lavoro: the menu, the report editors and the exports of the four types
      Topic("app.txt", "lavoro"),
      Topic("reports.txt", "schede"),
      TfrmExpAllegatiII::help(),
      TfrmExpAllegatiIII::help(),
      TfrmExpAllegatiIV::help(),
      TfrmExpAllegatiV::help(),
      // Preventivi, Ricevute, Fatture: the editor of the three, then each kind's tools
      Topic("documents.txt", "documenti"),
      DocumentExportHelp(kQuoteKind),
      DocumentExportHelp(kReceiptKind),
      Topic("summaries.txt", "ricevute"),
      DocumentExportHelp(kInvoiceKind),
      Topic("summaries.txt", "fatture"),
      // Statistiche: the menu and the chart windows
      Topic("app.txt", "statistiche"),
      Topic("stats.txt", "statistiche"),
  };
}

// The lines that begin on page `page` of the document, each drawn once: a line at the foot of a
// page does not stand again, clipped away but still in the file's text, on the next one.
void DrawPage(QPainter& painter, const QTextDocument& doc, int page) {
  const double height = doc.pageSize().height();
  const QPointF pageTop(0, page * height);
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      if (int(std::floor((layout->position().y() + line.y()) / height)) == page)
        line.draw(&painter, layout->position() - pageTop);
    }
  }
}

// The first page: the product, the manual's name and the maker.
void PaintCover(QPainter& painter, const QSize& area) {
  painter.setPen(Colors::crimson());
  painter.setFont(PaperFont(Fonts::arial(kCoverSize, true), kCoverSize));
  const int third = area.height() / 3;
  painter.drawText(QRect(0, 0, area.width(), third), Qt::AlignHCenter | Qt::AlignBottom, Maker::product());
  painter.setPen(Qt::black);
  painter.setFont(PaperFont(Fonts::arial(kSubtitleSize, true), kSubtitleSize));
  painter.drawText(QRect(0, third + kDpi / 4, area.width(), area.height()), Qt::AlignHCenter | Qt::AlignTop, ManualName());
  painter.setFont(PaperFont(Fonts::verdana(kTextSize), kTextSize));
  painter.drawText(QRect(0, 0, area.width(), area.height()), Qt::AlignHCenter | Qt::AlignBottom,
                   Maker::name() + QStringLiteral(" - ") + Maker::webSite());
}

QByteArray ManualPdf() {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(kDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 15),
                                     QPageLayout::Millimeter));
    writer.setTitle(Maker::product() + QStringLiteral(" - ") + ManualName());
    writer.setCreator(Maker::product());
    QPainter painter(&writer);
    const QSize area = writer.pageLayout().paintRectPixels(kDpi).size();
    PaintCover(painter, area);

    const QFont footerFont = PaperFont(Fonts::verdana(kFooterSize), kFooterSize);
    const double footer = QFontMetricsF(footerFont).height() * 2;
    const double line = QFontMetricsF(PaperFont(Fonts::verdana(kTextSize), kTextSize)).height();
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&writer);
    doc.setDocumentMargin(0);
    doc.setPageSize(QSizeF(area.width(), area.height() - footer));
    KeepTitlesWithTheirText(doc, FillManual(doc, line), line);

    const int pages = doc.pageCount() + 1;
    for (int i = 0; i + 1 < pages; ++i) {
      writer.newPage();
      DrawPage(painter, doc, i);
      painter.setFont(footerFont);
      painter.setPen(Qt::black);
      const QRectF foot(0, area.height() - footer / 2, area.width(), footer / 2);
      painter.drawText(foot, Qt::AlignLeft | Qt::AlignBottom, Maker::product() + QStringLiteral(" - ") + ManualName());
      painter.drawText(foot, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Pagina %1 di %2").arg(i + 2).arg(pages));
    }
  }
  return buffer.data();
}

void PlaceManualIfMissing() {
  const QString path = DataFolder::file(QStringLiteral("Guida.pdf"));
  if (QFile::exists(path)) return;
  try {
    WholeFile::replace(path, ManualPdf());
  } catch (const AccessError&) {
    qWarning("Guida.pdf could not be written beside the program");
  }
}
