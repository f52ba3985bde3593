import React, { useState } from "@rbxts/react";

type QuestState = "active" | "complete" | "failed" | "locked";

interface Objective {
    id: string;
    text: string;
    progress: number;
    goal: number;
    optional: boolean;
}

interface Reward {
    kind: "xp" | "gold" | "item";
    amount: number;
    icon: string;
}

interface Quest {
    id: string;
    title: string;
    giver: string;
    zone: string;
    level: number;
    state: QuestState;
    tracked: boolean;
    story: boolean;
    summary: string;
    objectives: Objective[];
    rewards: Reward[];
}

interface QuestLogProps {
    quests: Quest[];
    playerLevel: number;
    onTrack: (id: string, tracked: boolean) => void;
    onAbandon: (id: string) => void;
    onClose: () => void;
}

const showLocked = true;

function stateBadge(state: QuestState) {
    if (state === "complete") return "px-2 h-5 rounded-full bg-emerald-600";
    if (state === "failed") return "px-2 h-5 rounded-full bg-red-700";
    if (state === "locked") return "px-2 h-5 rounded-full bg-slate-700";
    return "px-2 h-5 rounded-full bg-sky-600";
}

function ProgressBar({ value, goal }: { value: number; goal: number }) {
    const done = value >= goal;
    return (
        <frame className="w-full h-2 rounded-full bg-slate-800 overflow-hidden">
            <frame
                className={done ? "h-full rounded-full bg-emerald-400" : "h-full rounded-full bg-gradient-to-r from-sky-500 to-indigo-500"}
                Size={UDim2.fromScale(math.clamp(value / goal, 0, 1), 1)}
            />
        </frame>
    );
}

function ObjectiveRow({ objective }: { objective: Objective }) {
    const done = objective.progress >= objective.goal;
    return (
        <frame className="flex flex-col gap-1 w-full py-1">
            <frame className="flex flex-row items-center gap-2 w-full">
                <frame className={done ? "w-4 h-4 rounded bg-emerald-500" : "w-4 h-4 rounded border-2 border-slate-500"} />
                <textlabel
                    className={done ? "flex-1 text-sm text-slate-500 line-through" : "flex-1 text-sm text-slate-100"}
                    Text={objective.optional ? `${objective.text} (optional)` : objective.text}
                />
                <textlabel
                    className="w-14 text-xs text-slate-400 text-right"
                    Text={`${objective.progress}/${objective.goal}`}
                />
            </frame>
            <ProgressBar value={objective.progress} goal={objective.goal} />
        </frame>
    );
}

function RewardChip({ reward }: { reward: Reward }) {
    return (
        <frame className="flex flex-row items-center gap-1 px-2 h-8 rounded-lg bg-slate-800 border border-slate-700">
            <imagelabel className="w-5 h-5" Image={reward.icon} />
            <textlabel
                className={reward.kind === "gold" ? "text-sm font-bold text-amber-300" : reward.kind === "xp" ? "text-sm font-bold text-violet-300" : "text-sm font-bold text-white"}
                Text={tostring(reward.amount)}
            />
        </frame>
    );
}

function QuestListEntry({
    quest,
    selected,
    playerLevel,
    onSelect,
}: {
    quest: Quest;
    selected: boolean;
    playerLevel: number;
    onSelect: () => void;
}) {
    const tooHigh = quest.level > playerLevel + 2;
    return (
        <textbutton
            className={selected ? "flex flex-col gap-1 w-full p-3 rounded-lg bg-indigo-900/70 border border-indigo-400" : "flex flex-col gap-1 w-full p-3 rounded-lg bg-slate-900 hover:bg-slate-800 border border-transparent"}
            Text=""
            Event={{ Activated: onSelect }}
        >
            <frame className="flex flex-row items-center gap-2 w-full">
                {quest.story && <imagelabel className="w-4 h-4 image-amber-400" Image="rbxassetid://6031068420" />}
                <textlabel className="flex-1 text-base font-semibold text-white truncate" Text={quest.title} />
                <textlabel className={tooHigh ? "text-xs font-bold text-red-400" : "text-xs text-slate-400"} Text={`Lv ${quest.level}`} />
            </frame>
            <frame className="flex flex-row items-center gap-2 w-full">
                <frame className={stateBadge(quest.state)}>
                    <textlabel className="text-xs font-bold text-white uppercase" Text={quest.state} />
                </frame>
                <textlabel className="text-xs text-slate-400" Text={quest.zone} />
                {quest.tracked && <textlabel className="text-xs text-sky-300 italic" Text="tracked" />}
            </frame>
        </textbutton>
    );
}

function QuestDetails({ quest, onTrack, onAbandon }: { quest: Quest; onTrack: () => void; onAbandon: () => void }) {
    return (
        <scrollingframe className="flex flex-col gap-4 flex-1 h-full p-5 rounded-xl bg-slate-900/80 scrollbar-w-1 scrollbar-slate-600">
            <frame className="flex flex-col gap-1 w-full">
                <textlabel className="text-2xl font-bold text-white text-wrap" Text={quest.title} />
                <textlabel className="text-sm text-slate-400" Text={`Given by ${quest.giver} · ${quest.zone}`} />
            </frame>
            <textlabel className="w-full text-sm text-slate-200 text-wrap leading-relaxed" Text={quest.summary} />
            <frame className="flex flex-col gap-2 w-full">
                <textlabel className="text-xs font-bold text-slate-500 uppercase" Text="Objectives" />
                {quest.objectives.map((objective) => (
                    <ObjectiveRow key={objective.id} objective={objective} />
                ))}
            </frame>
            <frame className="flex flex-col gap-2 w-full">
                <textlabel className="text-xs font-bold text-slate-500 uppercase" Text="Rewards" />
                <frame className="flex flex-row flex-wrap gap-2 w-full">
                    {quest.rewards.map((reward, index) => (
                        <RewardChip key={index} reward={reward} />
                    ))}
                </frame>
            </frame>
            <frame className="flex flex-row gap-2 w-full h-10">
                <textbutton
                    className={quest.tracked ? "flex-1 h-full rounded-lg bg-slate-700 hover:bg-slate-600 text-sm font-bold text-white" : "flex-1 h-full rounded-lg bg-sky-600 hover:bg-sky-500 text-sm font-bold text-white"}
                    Text={quest.tracked ? "Untrack" : "Track"}
                    Event={{ Activated: onTrack }}
                />
                <textbutton
                    className="w-32 h-full rounded-lg bg-transparent border border-red-500/70 hover:bg-red-900/40 text-sm text-red-300"
                    Text="Abandon"
                    Event={{ Activated: onAbandon }}
                />
            </frame>
        </scrollingframe>
    );
}

export function QuestLog({ quests, playerLevel, onTrack, onAbandon, onClose }: QuestLogProps) {
    const [selectedId, setSelectedId] = useState(quests[0]?.id);
    const listed = showLocked ? quests : quests.filter((quest) => quest.state !== "locked");
    const selected = listed.find((quest) => quest.id === selectedId);
    return (
        <frame className="flex flex-col gap-3 w-[920px] h-[620px] p-5 bg-slate-950 rounded-2xl border border-slate-800 shadow-xl">
            <frame className="flex flex-row items-center justify-between w-full h-10">
                <textlabel className="text-2xl font-bold text-white" Text="Quest log" />
                <textlabel className="text-sm text-slate-400" Text={`${listed.size()} quests`} />
                <textbutton className="w-9 h-9 rounded-lg bg-slate-800 hover:bg-slate-700 text-lg text-white" Text="×" Event={{ Activated: onClose }} />
            </frame>
            <frame className="flex flex-row gap-3 flex-1 w-full">
                <scrollingframe className="flex flex-col gap-2 w-72 h-full scrollbar-w-1">
                    {listed.map((quest) => (
                        <QuestListEntry
                            key={quest.id}
                            quest={quest}
                            playerLevel={playerLevel}
                            selected={quest.id === selectedId}
                            onSelect={() => setSelectedId(quest.id)}
                        />
                    ))}
                </scrollingframe>
                {selected !== undefined ? (
                    <QuestDetails
                        quest={selected}
                        onTrack={() => onTrack(selected.id, !selected.tracked)}
                        onAbandon={() => onAbandon(selected.id)}
                    />
                ) : (
                    <textlabel className="flex-1 text-sm text-slate-500 italic text-center" Text="No quest selected" />
                )}
            </frame>
        </frame>
    );
}
