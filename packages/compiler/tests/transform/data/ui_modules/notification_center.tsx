import React, { useEffect, useState } from "@rbxts/react";

type Kind = "friend" | "party" | "trade" | "system" | "achievement";

interface Notice {
    id: string;
    kind: Kind;
    title: string;
    body: string;
    from?: { name: string; avatar: string };
    sentAt: number;
    read: boolean;
    actionable: boolean;
}

interface NotificationCenterProps {
    notices: Notice[];
    now: number;
    doNotDisturb: boolean;
    onAccept: (id: string) => void;
    onDecline: (id: string) => void;
    onDismiss: (id: string) => void;
    onMarkAllRead: () => void;
    onToggleDnd: () => void;
}

const KINDS: (Kind | "all")[] = ["all", "friend", "party", "trade", "system", "achievement"];
const groupByDay = false;

function timeAgo(seconds: number) {
    if (seconds < 60) return "now";
    if (seconds < 3600) return `${math.floor(seconds / 60)}m`;
    if (seconds < 86400) return `${math.floor(seconds / 3600)}h`;
    return `${math.floor(seconds / 86400)}d`;
}

function KindDot({ kind }: { kind: Kind }) {
    return (
        <frame
            className={
                kind === "friend"
                    ? "w-8 h-8 rounded-full bg-sky-600"
                    : kind === "party"
                      ? "w-8 h-8 rounded-full bg-violet-600"
                      : kind === "trade"
                        ? "w-8 h-8 rounded-full bg-emerald-600"
                        : kind === "achievement"
                          ? "w-8 h-8 rounded-full bg-amber-500"
                          : "w-8 h-8 rounded-full bg-slate-600"
            }
        >
            <textlabel className="w-full h-full text-sm font-bold text-white text-center uppercase" Text={kind.sub(1, 1)} />
        </frame>
    );
}

function NoticeCard({
    notice,
    now,
    onAccept,
    onDecline,
    onDismiss,
}: {
    notice: Notice;
    now: number;
    onAccept: () => void;
    onDecline: () => void;
    onDismiss: () => void;
}) {
    const [expanded, setExpanded] = useState(false);
    return (
        <frame className={notice.read ? "flex flex-col gap-2 w-full p-3 rounded-xl bg-slate-900/80 border border-slate-800" : "flex flex-col gap-2 w-full p-3 rounded-xl bg-slate-800/90 border border-sky-700/60"}>
            <frame className="flex flex-row items-center gap-3 w-full">
                {notice.from ? (
                    <imagelabel className="w-8 h-8 rounded-full bg-slate-700" Image={notice.from.avatar} />
                ) : (
                    <KindDot kind={notice.kind} />
                )}
                <frame className="flex flex-col flex-1">
                    <frame className="flex flex-row items-center gap-2 w-full">
                        <textlabel className="text-sm font-bold text-white truncate" Text={notice.title} />
                        {!notice.read && <frame className="w-2 h-2 rounded-full bg-sky-400" />}
                    </frame>
                    <textlabel className="text-xs text-slate-400" Text={`${notice.from?.name ?? "System"} · ${timeAgo(now - notice.sentAt)}`} />
                </frame>
                <textbutton className="w-6 h-6 rounded-md bg-transparent hover:bg-slate-700 text-sm text-slate-400" Text="×" Event={{ Activated: onDismiss }} />
            </frame>
            <textbutton className="w-full bg-transparent" Text="" Event={{ Activated: () => setExpanded(!expanded) }}>
                <textlabel
                    className={expanded ? "w-full text-sm text-slate-200 text-wrap" : "w-full text-sm text-slate-300 truncate"}
                    Text={notice.body}
                />
            </textbutton>
            {notice.actionable && (
                <frame className="flex flex-row gap-2 w-full h-8">
                    <textbutton
                        className="flex-1 h-full rounded-lg bg-emerald-600 hover:bg-emerald-500 active:bg-emerald-700 text-sm font-semibold text-white"
                        Text="Accept"
                        Event={{ Activated: onAccept }}
                    />
                    <textbutton
                        className="flex-1 h-full rounded-lg bg-slate-700 hover:bg-slate-600 active:bg-slate-500 text-sm font-semibold text-white"
                        Text="Decline"
                        Event={{ Activated: onDecline }}
                    />
                </frame>
            )}
        </frame>
    );
}

function EmptyState({ filtered }: { filtered: boolean }) {
    return (
        <frame className="flex flex-col items-center justify-center gap-2 w-full h-48">
            <imagelabel className="w-12 h-12 image-slate-600" Image="rbxassetid://6031280882" />
            <textlabel className="text-sm text-slate-500" Text={filtered ? "Nothing of this kind" : "You are all caught up"} />
        </frame>
    );
}

export function NotificationCenter(props: NotificationCenterProps) {
    const { notices, now, doNotDisturb, onAccept, onDecline, onDismiss, onMarkAllRead, onToggleDnd } = props;
    const [kind, setKind] = useState<Kind | "all">("all");
    const [flash, setFlash] = useState(false);
    const unread = notices.filter((notice) => !notice.read).size();
    useEffect(() => {
        if (unread > 0 && !doNotDisturb) setFlash(true);
    }, [unread]);
    const shown = kind === "all" ? notices : notices.filter((notice) => notice.kind === kind);

    return (
        <frame className="top-16 right-4 flex flex-col gap-3 w-[400px] h-[560px] p-4 rounded-2xl bg-slate-950/95 border border-slate-800 shadow-2xl">
            <frame className="flex flex-row items-center justify-between w-full h-9">
                <frame className="flex flex-row items-center gap-2">
                    <textlabel className="text-lg font-bold text-white" Text="Notifications" />
                    {unread > 0 && (
                        <frame className={flash ? "px-2 h-5 rounded-full bg-red-500 animate-bounce" : "px-2 h-5 rounded-full bg-red-500"}>
                            <textlabel className="text-xs font-bold text-white" Text={tostring(unread)} />
                        </frame>
                    )}
                </frame>
                <frame className="flex flex-row items-center gap-2">
                    <textbutton className="px-2 h-7 rounded-md bg-transparent hover:bg-slate-800 text-xs text-sky-300" Text="Mark all read" Event={{ Activated: onMarkAllRead }} />
                    <textbutton
                        className={doNotDisturb ? "w-12 h-6 rounded-full bg-violet-600" : "w-12 h-6 rounded-full bg-slate-700"}
                        Text=""
                        Event={{ Activated: onToggleDnd }}
                    >
                        <frame className={doNotDisturb ? "w-5 h-5 rounded-full bg-white left-6" : "w-5 h-5 rounded-full bg-white left-1"} />
                    </textbutton>
                </frame>
            </frame>
            <scrollingframe className="flex flex-row gap-1 w-full h-8 scrollbar-w-0">
                {KINDS.map((name) => (
                    <textbutton
                        key={name}
                        className={kind === name ? "px-3 h-full rounded-full bg-white text-xs font-bold text-slate-900 capitalize" : "px-3 h-full rounded-full bg-slate-800 hover:bg-slate-700 text-xs text-slate-300 capitalize"}
                        Text={name}
                        Event={{ Activated: () => setKind(name) }}
                    />
                ))}
            </scrollingframe>
            <scrollingframe className={groupByDay ? "flex flex-col gap-4 w-full flex-1" : "flex flex-col gap-2 w-full flex-1 scrollbar-w-1 scrollbar-slate-700"}>
                {shown.size() === 0 ? (
                    <EmptyState filtered={kind !== "all"} />
                ) : (
                    shown.map((notice) => (
                        <NoticeCard
                            key={notice.id}
                            notice={notice}
                            now={now}
                            onAccept={() => onAccept(notice.id)}
                            onDecline={() => onDecline(notice.id)}
                            onDismiss={() => onDismiss(notice.id)}
                        />
                    ))
                )}
            </scrollingframe>
            {doNotDisturb && (
                <frame className="flex flex-row items-center gap-2 w-full h-8 px-3 rounded-lg bg-violet-950/70">
                    <textlabel className="text-xs text-violet-200 italic" Text="Do not disturb is on: new notices stay silent" />
                </frame>
            )}
        </frame>
    );
}
