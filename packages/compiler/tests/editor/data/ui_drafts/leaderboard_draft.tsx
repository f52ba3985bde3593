import React from "@rbxts/react";

const SHOW_DEBUG = false;

interface Entry {
    name: string;
    score: number;
    you: boolean;
}

// A module in the middle of an edit: some classes are still being typed, some are mistakes.
export function Leaderboard({ entries, rank }: { entries: Entry[]; rank: number }) {
    return (
        <frame className="w-[320px] flex flex-col gap-2 p-4 bg-slate-900 rounded-x border-2 border-slate-7 shadow-inner">
            <textlabel className="text-xl font-bold text-whit image-red-500 text-[#ffd166]" Text="Top players" />
            <textbox className="w-full h-8 placeholder-[#ff0000]/50 text-sm" PlaceholderText="Search" Text="" />
            {entries.map((entry) => (
                <frame
                    key={entry.name}
                    className={entry.you ? "h-8 bg-sky-700 hover:bg-bogus-500" : "h-8 bg-slate-800 z-auto"}
                >
                    <textlabel className="text-sm text-white font-heavy tracking-wide" Text={entry.name} />
                    <textlabel className="text-sm text-amber-300 text-right w-fulll" Text={`${entry.score}`} />
                </frame>
            ))}
            <frame className={`h-6 bg-nope-500 p-${rank} bg-`} />
            <frame className="h-6 hover: bg-slate-950x opacity-50 md:bg-red-500/40" />
            <frame className={rank > 100 && "animate-pulse bg-bogus-400 bg-rose-500/60"} />
            <textlabel className={SHOW_DEBUG ? "text-xs bg-dead-100 text-lime-400" : "hidden"} Text="debug" />
        </frame>
    );
}
