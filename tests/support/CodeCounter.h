// Counts the machine code that the software renderer generates for its shaders and draw states, by standing in for
// the few code-generator calls that it makes for each. A program that links this and exports its symbols counts;
// elsewhere nothing changes.
#pragma once

namespace lark {

struct GeneratedCode {
    int modules = 0;  // each a shader with one combination of states, or a stage of the pipeline
    double ms = 0;    // spent optimising and generating them, on whichever thread

    GeneratedCode operator-(const GeneratedCode& since) const { return {modules - since.modules, ms - since.ms}; }
};

// Since the process started, on every thread and on the calling one.
GeneratedCode CodeGenerated();
GeneratedCode CodeGeneratedOnThisThread();

}  // namespace lark
