import Vide, { derive, effect, For, show, source } from "@rbxts/vide";

type Mood = "neutral" | "happy" | "angry" | "sad";

interface Choice {
    id: string;
    text: string;
    requirement?: string;
    met: boolean;
    ends: boolean;
    kind: "talk" | "trade" | "quest" | "leave";
}

interface Line {
    speaker: string;
    portrait: string;
    mood: Mood;
    text: string;
    choices: Choice[];
}

interface DialogueProps {
    line: () => Line | undefined;
    history: () => Line[];
    typingSpeed: number;
    onChoose: (id: string) => void;
    onSkip: () => void;
}

const moodRing: Record<Mood, string> = {
    neutral: "ring-2 ring-slate-400",
    happy: "ring-2 ring-emerald-400",
    angry: "ring-2 ring-red-500",
    sad: "ring-2 ring-sky-400",
};

const showHistory = true;

function ChoiceIcon({ kind }: { kind: Choice["kind"] }) {
    return (
        <frame
            className={
                kind === "quest"
                    ? "w-6 h-6 rounded-full bg-amber-500"
                    : kind === "trade"
                      ? "w-6 h-6 rounded-full bg-emerald-600"
                      : kind === "leave"
                        ? "w-6 h-6 rounded-full bg-slate-600"
                        : "w-6 h-6 rounded-full bg-sky-600"
            }
        >
            <textlabel
                className="w-full h-full text-xs font-bold text-white text-center uppercase"
                Text={kind === "quest" ? "!" : kind === "trade" ? "$" : kind === "leave" ? "x" : "?"}
            />
        </frame>
    );
}

function ChoiceButton({ choice, index, onChoose }: { choice: Choice; index: number; onChoose: () => void }) {
    return (
        <textbutton
            className={choice.met ? "flex flex-row items-center gap-3 w-full h-11 px-3 rounded-lg bg-slate-900/90 hover:bg-slate-800 active:bg-slate-700 border border-slate-700" : "flex flex-row items-center gap-3 w-full h-11 px-3 rounded-lg bg-slate-950/80 border border-slate-800 opacity-60"}
            Text=""
            Activated={() => choice.met && onChoose()}
        >
            <textlabel className="w-5 text-sm font-bold text-slate-400" Text={`${index + 1}.`} />
            <ChoiceIcon kind={choice.kind} />
            <textlabel
                className={choice.ends ? "flex-1 text-base text-slate-300 italic" : "flex-1 text-base text-white"}
                Text={choice.text}
            />
            {show(
                () => choice.requirement !== undefined,
                () => (
                    <frame className={choice.met ? "px-2 h-6 rounded bg-emerald-900/70" : "px-2 h-6 rounded bg-red-900/70"}>
                        <textlabel className={choice.met ? "text-xs text-emerald-200" : "text-xs text-red-200"} Text={choice.requirement ?? ""} />
                    </frame>
                ),
            )}
        </textbutton>
    );
}

function Typewriter({ text, speed }: { text: () => string; speed: number }) {
    const shown = source(0);
    effect(() => {
        const full = text();
        shown(0);
        task.spawn(() => {
            for (let i = 1; i <= full.size(); i++) {
                shown(i);
                task.wait(1 / speed);
            }
        });
    });
    const done = derive(() => shown() >= text().size());
    return (
        <frame className="flex flex-col gap-2 w-full flex-1">
            <textlabel
                className="w-full flex-1 text-lg text-slate-100 text-wrap leading-relaxed"
                Text={() => text().sub(1, shown())}
            />
            <textlabel
                className={() => (done() ? "w-full h-4 text-xs text-slate-500 text-right animate-pulse" : "hidden")}
                Text="▼"
            />
        </frame>
    );
}

function HistoryEntry({ line }: { line: Line }) {
    return (
        <frame className="flex flex-row gap-2 w-full py-1 border border-slate-800">
            <textlabel className="w-24 text-xs font-bold text-amber-200 truncate" Text={line.speaker} />
            <textlabel className="flex-1 text-xs text-slate-300 text-wrap" Text={line.text} />
        </frame>
    );
}

export function Dialogue({ line, history, typingSpeed, onChoose, onSkip }: DialogueProps) {
    const historyOpen = source(false);
    const lift = derive(() => (line() ? 0 : 1));
    const choices = derive(() => line()?.choices ?? []);
    return (
        <frame className="w-[860px] flex flex-col gap-2" Position={() => UDim2.fromScale(0.5, 1 + lift() * 0.4)}>
            {show(
                () => showHistory && historyOpen(),
                () => (
                    <scrollingframe className="w-full h-48 flex flex-col gap-1 p-3 rounded-xl bg-black/80 scrollbar-w-1 scrollbar-slate-600">
                        <For each={history}>{(entry: Line) => <HistoryEntry line={entry} />}</For>
                    </scrollingframe>
                ),
            )}
            <frame className="flex flex-row gap-4 w-full h-44 p-4 rounded-2xl bg-slate-950/90 border border-slate-700 shadow-2xl">
                <frame className="flex flex-col items-center gap-2 w-28">
                    <imagelabel
                        className={() => `w-24 h-24 rounded-full bg-slate-800 ${moodRing[line()?.mood ?? "neutral"]}`}
                        Image={() => line()?.portrait ?? ""}
                    />
                    <textlabel className="w-full text-sm font-bold text-amber-200 text-center truncate" Text={() => line()?.speaker ?? ""} />
                </frame>
                <Typewriter text={() => line()?.text ?? ""} speed={typingSpeed} />
                <frame className="flex flex-col justify-between w-20 h-full">
                    <textbutton
                        className="w-full h-8 rounded-md bg-slate-800 hover:bg-slate-700 text-xs text-slate-300"
                        Text="Log"
                        Activated={() => historyOpen(!historyOpen())}
                    />
                    <textbutton
                        className="w-full h-8 rounded-md bg-slate-800 hover:bg-slate-700 text-xs text-slate-300"
                        Text="Skip"
                        Activated={onSkip}
                    />
                </frame>
            </frame>
            <frame className="flex flex-col gap-2 w-full px-8">
                <For each={choices}>
                    {(choice: Choice, index: () => number) => (
                        <ChoiceButton choice={choice} index={index()} onChoose={() => onChoose(choice.id)} />
                    )}
                </For>
            </frame>
        </frame>
    );
}
