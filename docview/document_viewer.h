// The document viewer program: opens its document (current directory, then drive B:), reads
// it with a running line count, and from its menu shows it in a scrolling view or prints it.
#pragma once

#include "docview/document_texts.h"
#include "pc/runtime.h"

namespace docview {

void runDocumentViewer(pc::Machine& machine, const DocumentTexts& texts);

} // namespace docview
