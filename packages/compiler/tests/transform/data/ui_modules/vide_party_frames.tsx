import Vide, { derive, For, show, source } from "@rbxts/vide";

type Status = "alive" | "downed" | "dead" | "offline";

interface Buff {
    id: string;
    icon: string;
    harmful: boolean;
    remaining: () => number;
}

interface PartyMember {
    userId: number;
    name: string;
    level: number;
    leader: boolean;
    health: () => number;
    maxHealth: number;
    shield: () => number;
    mana: () => number;
    status: () => Status;
    buffs: () => Buff[];
    speaking: () => boolean;
}

interface PartyFramesProps {
    members: () => PartyMember[];
    localId: number;
    onInspect: (userId: number) => void;
    onKick: (userId: number) => void;
    onPromote: (userId: number) => void;
}

const showManaBars = true;

function BuffIcon({ buff }: { buff: Buff }) {
    return (
        <imagelabel
            className={buff.harmful ? "w-5 h-5 rounded border border-red-500 bg-red-950" : "w-5 h-5 rounded border border-sky-400 bg-sky-950"}
            Image={buff.icon}
        >
            <textlabel
                className="bottom-0 right-0 text-xs font-bold text-white text-right"
                Text={() => `${math.ceil(buff.remaining())}`}
            />
        </imagelabel>
    );
}

function HealthBar({ member }: { member: PartyMember }) {
    const fraction = derive(() => member.health() / member.maxHealth);
    const low = derive(() => fraction() < 0.3);
    return (
        <frame className="w-full h-4 rounded bg-black/60 overflow-hidden">
            <frame
                className={() => (low() ? "h-full rounded bg-red-500 animate-pulse" : "h-full rounded bg-emerald-500")}
                Size={() => UDim2.fromScale(fraction(), 1)}
            />
            <frame
                className="rounded bg-sky-200/70"
                Size={() => UDim2.fromScale(member.shield() / member.maxHealth, 1)}
            />
            <textlabel
                className="w-full h-full text-xs font-bold text-white text-center"
                Text={() => `${math.floor(member.health())} / ${member.maxHealth}`}
            />
        </frame>
    );
}

function ManaBar({ member }: { member: PartyMember }) {
    return (
        <frame className="w-full h-2 rounded bg-black/60">
            <frame className="rounded bg-indigo-400" Size={() => UDim2.fromScale(member.mana(), 1)} />
        </frame>
    );
}

function StatusOverlay({ status }: { status: () => Status }) {
    return show(
        () => status() !== "alive",
        () => (
            <frame className="w-full h-full rounded-lg bg-black/70">
                <textlabel
                    className={() =>
                        status() === "downed"
                            ? "w-full h-full text-sm font-bold text-amber-300 uppercase text-center"
                            : "w-full h-full text-sm font-bold text-slate-400 uppercase text-center"
                    }
                    Text={status}
                />
            </frame>
        ),
    );
}

function MemberMenu({
    member,
    canManage,
    onInspect,
    onKick,
    onPromote,
}: {
    member: PartyMember;
    canManage: boolean;
    onInspect: () => void;
    onKick: () => void;
    onPromote: () => void;
}) {
    return (
        <frame className="flex flex-col gap-1 w-36 p-1 rounded-lg bg-slate-900 border border-slate-700 shadow-lg">
            <textbutton className="w-full h-7 px-2 rounded bg-transparent hover:bg-slate-700 text-sm text-left text-white" Text="Inspect" Activated={onInspect} />
            {show(
                () => canManage,
                () => (
                    <frame className="flex flex-col gap-1 w-full">
                        <textbutton className="w-full h-7 px-2 rounded bg-transparent hover:bg-slate-700 text-sm text-left text-white" Text="Make leader" Activated={onPromote} />
                        <textbutton className="w-full h-7 px-2 rounded bg-transparent hover:bg-red-800 text-sm text-left text-red-300" Text="Remove" Activated={onKick} />
                    </frame>
                ),
            )}
            <textlabel className="w-full h-5 px-2 text-xs text-slate-500" Text={`Level ${member.level}`} />
        </frame>
    );
}

function MemberFrame({
    member,
    isLocal,
    canManage,
    onInspect,
    onKick,
    onPromote,
}: {
    member: PartyMember;
    isLocal: boolean;
    canManage: boolean;
    onInspect: () => void;
    onKick: () => void;
    onPromote: () => void;
}) {
    const menuOpen = source(false);
    return (
        <frame className="flex flex-col gap-1 w-56">
            <textbutton
                className={() =>
                    member.speaking()
                        ? "flex flex-row gap-2 w-full p-2 rounded-lg bg-slate-900/90 border-2 border-emerald-400"
                        : isLocal
                          ? "flex flex-row gap-2 w-full p-2 rounded-lg bg-slate-900/90 border border-amber-400/70"
                          : "flex flex-row gap-2 w-full p-2 rounded-lg bg-slate-900/90 border border-slate-700 hover:border-slate-500"
                }
                Text=""
                Activated={() => menuOpen(!menuOpen())}
            >
                <frame className="w-10 h-10 rounded-md bg-slate-700">
                    <textlabel className="w-full h-full text-lg font-bold text-white text-center" Text={member.name.sub(1, 1)} />
                    {show(
                        () => member.leader,
                        () => <imagelabel className="top-0 right-0 w-4 h-4 image-amber-300" Image="rbxassetid://6031068420" />,
                    )}
                </frame>
                <frame className="flex flex-col gap-1 flex-1">
                    <frame className="flex flex-row items-center justify-between w-full h-4">
                        <textlabel className="text-sm font-semibold text-white truncate" Text={member.name} />
                        <textlabel className="text-xs text-slate-400" Text={`${member.level}`} />
                    </frame>
                    <HealthBar member={member} />
                    {show(() => showManaBars, () => <ManaBar member={member} />)}
                </frame>
                <StatusOverlay status={member.status} />
            </textbutton>
            <frame className="flex flex-row flex-wrap gap-1 w-full">
                <For each={member.buffs}>{(buff: Buff) => <BuffIcon buff={buff} />}</For>
            </frame>
            {show(menuOpen, () => (
                <MemberMenu
                    member={member}
                    canManage={canManage && !isLocal}
                    onInspect={onInspect}
                    onKick={onKick}
                    onPromote={onPromote}
                />
            ))}
        </frame>
    );
}

export function PartyFrames({ members, localId, onInspect, onKick, onPromote }: PartyFramesProps) {
    const leader = derive(() => members().find((member) => member.leader));
    const iAmLeader = derive(() => leader()?.userId === localId);
    const count = derive(() => members().size());
    return (
        <frame className="top-24 left-4 flex flex-col gap-2 w-60">
            <frame className="flex flex-row items-center justify-between w-full h-6 px-2 rounded-md bg-black/50">
                <textlabel className="text-xs font-bold text-slate-300 uppercase" Text="Party" />
                <textlabel className="text-xs text-slate-400" Text={() => `${count()} / 5`} />
            </frame>
            <For each={members}>
                {(member: PartyMember) => (
                    <MemberFrame
                        member={member}
                        isLocal={member.userId === localId}
                        canManage={iAmLeader()}
                        onInspect={() => onInspect(member.userId)}
                        onKick={() => onKick(member.userId)}
                        onPromote={() => onPromote(member.userId)}
                    />
                )}
            </For>
            {show(
                () => count() === 0,
                () => (
                    <textlabel className="w-full text-xs text-slate-500 italic text-center" Text="You are not in a party" />
                ),
            )}
        </frame>
    );
}
