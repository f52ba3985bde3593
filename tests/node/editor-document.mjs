// A realistic TSX document for the editor benchmarks, of the same shape as the one the C++
// benchmarks use (packages/compiler/bench/editor_document.hpp): one component whose body holds a
// long list of elements, one className per line, mixing host elements, variants, colours with
// opacity modifiers and a few expression values. 2,000 lines make about 150 KB.

// One element line without its indentation.
export const elementLines = [
    '<frame className="flex-col items-center gap-2 bg-slate-800/80 p-4 rounded-lg" />',
    '<textlabel className="text-white text-lg font-bold px-3 hover:text-sky-300" />',
    '<textbutton className="bg-blue-600 hover:bg-blue-500 rounded-md px-4 py-2" />',
    '<imagelabel className="size-12 rounded-full border-2 border-white/50" />',
    '<frame className={active ? "bg-emerald-500 shadow-lg" : "opacity-50 md:p-6"} />',
    '<scrollingframe className="h-64 w-full scrollbar-gray-500 p-2" />',
    '<textbox className="bg-[#1e293b] text-gray-100 rounded border p-2" />',
    '<frame className={`absolute inset-0 bg-black/40 ${open ? "z-10" : ""}`} />',
    '<textlabel className="text-sm text-left leading-6 md:text-base mt-1" />',
    '<frame className="grid grid-cols-3 gap-4 max-md:w-1/2 rotate-45 p-1" />',
];

// The protocol line of element line `i` (counted from 0): three lines come before the first.
export const elementLineNumber = (i) => i + 3;

export function editorDocument(lines = 2000) {
    let source = 'export function Screen({ active, open }: Props) {\n\treturn (\n\t\t<>\n';
    for (let i = 0; i < lines; i++) source += `\t\t\t${elementLines[i % elementLines.length]}\n`;
    return source + '\t\t</>\n\t);\n}\n';
}

// The protocol position just after the first `needle` in element line `i`. The document is
// ASCII and every element line starts with three tabs.
export function positionAfter(i, needle) {
    const line = elementLines[i % elementLines.length];
    const at = line.indexOf(needle);
    if (at < 0) throw new Error(`"${needle}" is not in element line ${i}`);
    return { line: elementLineNumber(i), character: 3 + at + needle.length };
}
