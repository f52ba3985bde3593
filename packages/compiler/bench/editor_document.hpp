#pragma once

// A realistic TSX document for the editor-service benchmarks: one component whose body holds a
// long list of elements, one className per line, mixing host elements, variants, colours with
// opacity modifiers and a few expression values. 2,000 lines make about 150 KB, the size of a
// large screen module.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tolv::bench {

// One element line without its indentation.
inline constexpr std::array<std::string_view, 10> kEditorDocumentLines = {
    R"(<frame className="flex-col items-center gap-2 bg-slate-800/80 p-4 rounded-lg" />)",
    R"(<textlabel className="text-white text-lg font-bold px-3 hover:text-sky-300" />)",
    R"(<textbutton className="bg-blue-600 hover:bg-blue-500 rounded-md px-4 py-2" />)",
    R"(<imagelabel className="size-12 rounded-full border-2 border-white/50" />)",
    R"(<frame className={active ? "bg-emerald-500 shadow-lg" : "opacity-50 md:p-6"} />)",
    R"(<scrollingframe className="h-64 w-full scrollbar-gray-500 p-2" />)",
    R"(<textbox className="bg-[#1e293b] text-gray-100 rounded border p-2" />)",
    R"(<frame className={`absolute inset-0 bg-black/40 ${open ? "z-10" : ""}`} />)",
    R"(<textlabel className="text-sm text-left leading-6 md:text-base mt-1" />)",
    R"(<frame className="grid grid-cols-3 gap-4 max-md:w-1/2 rotate-45 p-1" />)",
};

inline std::string editor_document(std::size_t lines = 2000) {
    std::string source = "export function Screen({ active, open }: Props) {\n\treturn (\n\t\t<>\n";
    for (std::size_t i = 0; i < lines; ++i) {
        source += "\t\t\t";
        source += kEditorDocumentLines[i % kEditorDocumentLines.size()];
        source += '\n';
    }
    source += "\t\t</>\n\t);\n}\n";
    return source;
}

// The offset just after the first `needle` in the element line `line` (counted from 0) of the
// document. The document is ASCII, so the byte offset is also the UTF-16 offset.
inline std::uint32_t editor_document_offset(const std::string& source, std::size_t line,
                                            std::string_view needle) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < line + 3; ++i) {
        at = source.find('\n', at) + 1;
    }
    return static_cast<std::uint32_t>(source.find(needle, at) + needle.size());
}

} // namespace tolv::bench
