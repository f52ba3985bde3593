import Vide, { source } from "@rbxts/vide";

interface Quest {
    title: string;
    progress: () => number;
}

// Takes every property of the frame it renders, so the classes its callers write reach it.
function QuestIcon(props: Vide.InstanceAttributes<Frame>) {
    return <frame {...props} />;
}

function QuestRow({ quest }: { quest: Quest }) {
    return (
        <frame className="panel flex flex-row items-center gap-2 w-full done:bg-quest-600/40">
            <QuestIcon className="size-6 rounded-full bg-black/40" Size={UDim2.fromOffset(20, 20)}>
                <textlabel className="size-full text-sm text-quest-400 text-center" Text="!" />
            </QuestIcon>
            <frame className="flex-1 flex flex-col gap-1">
                <textlabel className="w-auto h-5 text-sm text-white" AutomaticSize={Enum.AutomaticSize.XY} Text={quest.title} />
                <frame className="w-full h-1 rounded-full bg-black/40">
                    <frame className="h-full rounded-full bg-quest-400" Size={() => UDim2.fromScale(quest.progress(), 1)} />
                </frame>
            </frame>
        </frame>
    );
}

export function QuestTracker(props: { quests: Quest[] }) {
    const collapsed = source(false);
    return (
        <frame className="top-4 right-4 w-[280px] flex flex-col gap-2 glass">
            <textbutton
                className="w-full h-8 rounded-md bg-slate-800 hover:bg-slate-700 text-sm text-white transition"
                Text={() => (collapsed() ? "Quests ▸" : "Quests ▾")}
                Activated={() => collapsed(!collapsed())}
            />
            <scrollingframe className={() => (collapsed() ? "hidden" : "w-full h-[240px] flex flex-col gap-2 mb-2")}>
                {props.quests.map((quest) => (
                    <QuestRow quest={quest} />
                ))}
            </scrollingframe>
        </frame>
    );
}
