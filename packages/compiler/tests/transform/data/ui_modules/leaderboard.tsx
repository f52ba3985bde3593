import React, { useState } from "@rbxts/react";

interface PlayerRow {
    userId: number;
    displayName: string;
    avatar: string;
    kills: number;
    deaths: number;
    assists: number;
    score: number;
    ping: number;
    team: "red" | "blue";
    isLocal: boolean;
    isFriend: boolean;
}

interface LeaderboardProps {
    rows: PlayerRow[];
    roundTime: string;
    redScore: number;
    blueScore: number;
    onReport: (userId: number) => void;
    onProfile: (userId: number) => void;
}

type SortKey = "score" | "kills" | "deaths" | "ping";

const COLUMNS: { key: SortKey; label: string }[] = [
    { key: "score", label: "Score" },
    { key: "kills", label: "K" },
    { key: "deaths", label: "D" },
    { key: "ping", label: "Ping" },
];

const compactRows = false;

function pingTone(ping: number) {
    return ping < 80 ? "text-emerald-400" : ping < 160 ? "text-amber-300" : "text-red-400";
}

function TeamHeader({ team, score, leading }: { team: "red" | "blue"; score: number; leading: boolean }) {
    return (
        <frame
            className={
                team === "red"
                    ? "flex flex-row items-center justify-between w-full h-12 px-4 rounded-t-xl bg-gradient-to-r from-red-700 to-red-500"
                    : "flex flex-row items-center justify-between w-full h-12 px-4 rounded-t-xl bg-gradient-to-r from-blue-700 to-sky-500"
            }
        >
            <textlabel className="text-xl font-bold text-white uppercase" Text={team === "red" ? "Red team" : "Blue team"} />
            <frame className="flex flex-row items-center gap-2">
                {leading && <imagelabel className="w-5 h-5 image-amber-300" Image="rbxassetid://6023426915" />}
                <textlabel className="text-3xl font-bold text-white text-right" Text={tostring(score)} />
            </frame>
        </frame>
    );
}

function StatCell({ value, tone }: { value: string; tone?: string }) {
    return (
        <frame className="w-16 h-full">
            <textlabel className={tone ?? "text-sm text-slate-200 text-center"} Text={value} />
        </frame>
    );
}

function Row({
    row,
    rank,
    onReport,
    onProfile,
}: {
    row: PlayerRow;
    rank: number;
    onReport: () => void;
    onProfile: () => void;
}) {
    const [hovered, setHovered] = useState(false);
    return (
        <textbutton
            className={row.isLocal ? "flex flex-row items-center gap-2 w-full h-10 px-3 bg-amber-500/20 border border-amber-400/60" : "flex flex-row items-center gap-2 w-full h-10 px-3 bg-slate-900/70 hover:bg-slate-800"}
            Text=""
            Event={{
                Activated: onProfile,
                MouseEnter: () => setHovered(true),
                MouseLeave: () => setHovered(false),
            }}
        >
            <textlabel className="w-8 text-sm font-bold text-slate-400 text-center" Text={`#${rank}`} />
            <imagelabel className="w-7 h-7 rounded-full bg-slate-700" Image={row.avatar} />
            <frame className="flex flex-row items-center gap-1 flex-1 h-full">
                <textlabel
                    className={row.isLocal ? "text-sm font-bold text-amber-200 truncate" : "text-sm font-medium text-white truncate"}
                    Text={row.displayName}
                />
                {row.isFriend && (
                    <frame className="px-1 h-4 rounded bg-emerald-700/70">
                        <textlabel className="text-xs text-emerald-100" Text="friend" />
                    </frame>
                )}
            </frame>
            <StatCell value={tostring(row.score)} tone="text-sm font-bold text-white text-center" />
            <StatCell value={tostring(row.kills)} />
            <StatCell value={tostring(row.deaths)} />
            <StatCell value={`${row.ping}ms`} tone={`text-sm text-center ${pingTone(row.ping)}`} />
            <imagebutton
                className={hovered && !row.isLocal ? "w-6 h-6 rounded bg-red-800/70 hover:bg-red-600 image-white" : "hidden"}
                Image="rbxassetid://6031094678"
                Event={{ Activated: onReport }}
            />
        </textbutton>
    );
}

function TeamTable({
    team,
    rows,
    score,
    leading,
    onReport,
    onProfile,
}: {
    team: "red" | "blue";
    rows: PlayerRow[];
    score: number;
    leading: boolean;
    onReport: (userId: number) => void;
    onProfile: (userId: number) => void;
}) {
    return (
        <frame className="flex flex-col w-full rounded-xl bg-slate-950/80 border border-slate-800 overflow-hidden">
            <TeamHeader team={team} score={score} leading={leading} />
            <frame className="flex flex-row items-center gap-2 w-full h-7 px-3 bg-slate-900">
                <textlabel className="w-8 text-xs text-slate-500 text-center" Text="#" />
                <textlabel className="flex-1 text-xs text-slate-500 uppercase" Text="Player" />
                {COLUMNS.map((column) => (
                    <textlabel key={column.key} className="w-16 text-xs text-slate-500 text-center uppercase" Text={column.label} />
                ))}
                <frame className="w-6" />
            </frame>
            <frame className={compactRows ? "flex flex-col gap-0 w-full" : "flex flex-col gap-1 w-full p-1"}>
                {rows.map((row, index) => (
                    <Row
                        key={row.userId}
                        row={row}
                        rank={index + 1}
                        onReport={() => onReport(row.userId)}
                        onProfile={() => onProfile(row.userId)}
                    />
                ))}
            </frame>
        </frame>
    );
}

export function Leaderboard({ rows, roundTime, redScore, blueScore, onReport, onProfile }: LeaderboardProps) {
    const [sortKey, setSortKey] = useState<SortKey>("score");
    const sorted = [...rows].sort((a, b) => (sortKey === "ping" ? a.ping < b.ping : a[sortKey] > b[sortKey]));
    const red = sorted.filter((row) => row.team === "red");
    const blue = sorted.filter((row) => row.team === "blue");
    return (
        <frame className="flex flex-col items-center gap-4 w-[960px] p-6 bg-black/70 rounded-2xl">
            <frame className="flex flex-row items-center justify-between w-full h-10">
                <textlabel className="text-2xl font-bold text-white" Text="Scoreboard" />
                <frame className="flex flex-row items-center gap-2 px-4 h-8 rounded-full bg-slate-800">
                    <imagelabel className="w-4 h-4 image-slate-300" Image="rbxassetid://6031260793" />
                    <textlabel className="text-sm font-semibold text-slate-200" Text={roundTime} />
                </frame>
                <frame className="flex flex-row gap-1">
                    {COLUMNS.map((column) => (
                        <textbutton
                            key={column.key}
                            className={sortKey === column.key ? "px-3 h-8 rounded-md bg-white text-sm font-bold text-slate-900" : "px-3 h-8 rounded-md bg-slate-800 hover:bg-slate-700 text-sm text-slate-300"}
                            Text={column.label}
                            Event={{ Activated: () => setSortKey(column.key) }}
                        />
                    ))}
                </frame>
            </frame>
            <frame className="flex flex-row gap-4 w-full">
                <TeamTable team="red" rows={red} score={redScore} leading={redScore > blueScore} onReport={onReport} onProfile={onProfile} />
                <TeamTable team="blue" rows={blue} score={blueScore} leading={blueScore > redScore} onReport={onReport} onProfile={onProfile} />
            </frame>
            <textlabel className="text-xs text-slate-400 italic" Text="Press Tab to close" />
        </frame>
    );
}
