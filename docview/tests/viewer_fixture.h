// A scripted PC with a document in the current directory, for the viewer's scenario tests.
#pragma once

#include <string>
#include <vector>

#include "docview/document_viewer.h"
#include "pc/scripted.h"

namespace docview::testing {

// "Line 1" ... "Line n", each ended by CR LF.
inline std::string numberedLines(int count) {
    std::string text;
    for (int n = 1; n <= count; ++n)
        text += "Line " + std::to_string(n) + "\r\n";
    return text;
}

struct ViewerRun {
    explicit ViewerRun(const DocumentTexts& texts = readmeTexts) : texts(texts) {}

    void writeDocument(std::string_view bytes) {
        pc.writeFile(pc.here() / std::string(texts.fileName), bytes);
    }
    int run() {
        return pc.run([this](pc::Machine& machine) { runDocumentViewer(machine, texts); });
    }

    const DocumentTexts& texts;
    pc::testing::ScriptedMachine pc{pc::smallProgramCursorLeft};
};

} // namespace docview::testing
