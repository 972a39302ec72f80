/*
 * Builds the window that stands in for a plant editor: it sets the given caption, builds the
 * placeholder panel under the given title and adds the hidden attached-file labels and the
 * position label to it.
 */
#include "plants/PlantEditorPlaceholder.h"

#include "app/SectionPlaceholder.h"

namespace {
using K = PlaceholderKind;
// The attached files the attached-files dialog exchanges with the editor.
const PlaceholderControl kAttachments[] = {
    {K::Hidden, "lblFile01", ""},    {K::Hidden, "lblDesc01", ""}, {K::Hidden, "lblFile02", ""},
    {K::Hidden, "lblDesc02", ""},    {K::Hidden, "lblFile03", ""}, {K::Hidden, "lblDesc03", ""},
    {K::Hidden, "lblPosizione", ""},
};
}  // namespace

PlantEditorPlaceholder::PlantEditorPlaceholder(const QString& name, const QString& caption, const QString& title)
    : SectionForm(name) {
  setCaption(caption);
  QWidget* panel = BuildPlaceholderPanel(this, QStringLiteral("panContainer"), title);
  AddPlaceholderControls(panel, {kAttachments}, 110);
}
