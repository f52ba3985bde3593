import React, { useEffect, useState } from "@rbxts/react";

type Role = "tank" | "healer" | "damage" | "support";

interface Ability {
    key: "Q" | "E" | "R";
    name: string;
    icon: string;
    cooldown: number;
    description: string;
}

interface Hero {
    id: string;
    name: string;
    title: string;
    role: Role;
    portrait: string;
    splash: string;
    difficulty: 1 | 2 | 3;
    owned: boolean;
    price: number;
    abilities: Ability[];
    stats: { health: number; speed: number; damage: number };
}

interface CharacterSelectProps {
    heroes: Hero[];
    lockedIn: string[];
    secondsLeft: number;
    onPick: (id: string) => void;
    onBuy: (id: string) => void;
}

const ROLES: Role[] = ["tank", "healer", "damage", "support"];

const roleColors: Record<Role, string> = {
    tank: "bg-amber-600",
    healer: "bg-emerald-600",
    damage: "bg-red-600",
    support: "bg-violet-600",
};

function RoleIcon({ role, active }: { role: Role; active: boolean }) {
    return (
        <frame className={`w-9 h-9 rounded-full ${roleColors[role]} ${active ? "opacity-100" : "opacity-40"}`}>
            <textlabel className="w-full h-full text-xs font-bold text-white uppercase text-center" Text={role.sub(1, 1)} />
        </frame>
    );
}

function StatBar({ label, value }: { label: string; value: number }) {
    return (
        <frame className="flex flex-row items-center gap-2 w-full h-5">
            <textlabel className="w-16 text-xs text-slate-400 uppercase" Text={label} />
            <frame className="flex-1 h-2 rounded-full bg-slate-800">
                <frame className="rounded-full bg-gradient-to-r from-cyan-400 to-blue-500" Size={UDim2.fromScale(value / 10, 1)} />
            </frame>
            <textlabel className="w-6 text-xs font-bold text-white text-right" Text={tostring(value)} />
        </frame>
    );
}

function Difficulty({ level }: { level: 1 | 2 | 3 }) {
    return (
        <frame className="flex flex-row gap-1">
            <frame className="w-3 h-3 rounded-sm bg-amber-400" />
            <frame className={level >= 2 ? "w-3 h-3 rounded-sm bg-amber-400" : "w-3 h-3 rounded-sm bg-slate-700"} />
            <frame className={level >= 3 ? "w-3 h-3 rounded-sm bg-amber-400" : "w-3 h-3 rounded-sm bg-slate-700"} />
        </frame>
    );
}

function AbilityCard({ ability }: { ability: Ability }) {
    return (
        <frame className="flex flex-row gap-3 w-full p-2 rounded-lg bg-slate-900/80 border border-slate-700/60">
            <frame className="w-12 h-12 rounded-md bg-slate-800">
                <imagelabel className="w-10 h-10 top-1 left-1" Image={ability.icon} />
                <frame className="bottom-0 right-0 w-5 h-5 rounded bg-black/80">
                    <textlabel className="text-xs font-bold text-white text-center" Text={ability.key} />
                </frame>
            </frame>
            <frame className="flex flex-col gap-1 flex-1">
                <frame className="flex flex-row items-center justify-between w-full">
                    <textlabel className="text-sm font-bold text-white" Text={ability.name} />
                    <textlabel className="text-xs text-sky-300" Text={`${ability.cooldown}s`} />
                </frame>
                <textlabel className="w-full text-xs text-slate-300 text-wrap" Text={ability.description} />
            </frame>
        </frame>
    );
}

function Portrait({
    hero,
    selected,
    taken,
    onSelect,
}: {
    hero: Hero;
    selected: boolean;
    taken: boolean;
    onSelect: () => void;
}) {
    return (
        <imagebutton
            className={selected ? "w-20 h-24 rounded-lg ring-2 ring-amber-300 bg-slate-700" : "w-20 h-24 rounded-lg bg-slate-800 hover:bg-slate-700 active:bg-slate-600"}
            Image={hero.portrait}
            Event={{ Activated: onSelect }}
        >
            {!hero.owned && (
                <frame className="bottom-0 w-full h-5 rounded-b-lg bg-black/70">
                    <textlabel className="text-xs font-bold text-amber-300 text-center" Text={`${hero.price}`} />
                </frame>
            )}
            {taken && <frame className="w-full h-full rounded-lg bg-black/60" />}
            <frame className="top-1 right-1">
                <RoleIcon role={hero.role} active={true} />
            </frame>
        </imagebutton>
    );
}

export function CharacterSelect({ heroes, lockedIn, secondsLeft, onPick, onBuy }: CharacterSelectProps) {
    const [role, setRole] = useState<Role | undefined>();
    const [heroId, setHeroId] = useState(heroes[0]?.id);
    const [pulse, setPulse] = useState(false);
    useEffect(() => setPulse(secondsLeft <= 5), [secondsLeft]);
    const hero = heroes.find((candidate) => candidate.id === heroId);
    const shown = role === undefined ? heroes : heroes.filter((candidate) => candidate.role === role);
    const taken = hero !== undefined && lockedIn.includes(hero.id);

    return (
        <frame className="flex flex-row w-full h-full bg-slate-950">
            <imagelabel className="w-[55%] h-full opacity-90" Image={hero?.splash ?? ""} ScaleType={Enum.ScaleType.Crop}>
                <frame className="bottom-0 w-full h-48 bg-gradient-to-t from-black to-transparent" />
                <frame className="bottom-8 left-8 flex flex-col gap-1">
                    <textlabel className="text-5xl font-bold text-white uppercase" Text={hero?.name ?? ""} />
                    <textlabel className="text-lg text-slate-300 italic" Text={hero?.title ?? ""} />
                </frame>
            </imagelabel>
            <frame className="flex flex-col gap-4 flex-1 h-full p-6 bg-slate-900/95">
                <frame className="flex flex-row items-center justify-between w-full h-12">
                    <textlabel className="text-xl font-bold text-white" Text="Choose your hero" />
                    <frame className={pulse ? "w-14 h-14 rounded-full bg-red-600 animate-pulse" : "w-14 h-14 rounded-full bg-slate-800"}>
                        <textlabel className="w-full h-full text-2xl font-bold text-white text-center" Text={tostring(secondsLeft)} />
                    </frame>
                </frame>
                <frame className="flex flex-row gap-2 w-full">
                    {ROLES.map((name) => (
                        <textbutton
                            key={name}
                            className={role === name ? "flex flex-row items-center gap-2 px-3 h-10 rounded-lg bg-slate-700" : "flex flex-row items-center gap-2 px-3 h-10 rounded-lg bg-slate-800/60 hover:bg-slate-700"}
                            Text=""
                            Event={{ Activated: () => setRole(role === name ? undefined : name) }}
                        >
                            <RoleIcon role={name} active={role === undefined || role === name} />
                            <textlabel className="text-sm text-white capitalize" Text={name} />
                        </textbutton>
                    ))}
                </frame>
                <scrollingframe className="w-full h-56 grid grid-cols-6 gap-2 scrollbar-w-1">
                    {shown.map((candidate) => (
                        <Portrait
                            key={candidate.id}
                            hero={candidate}
                            selected={candidate.id === heroId}
                            taken={lockedIn.includes(candidate.id)}
                            onSelect={() => setHeroId(candidate.id)}
                        />
                    ))}
                </scrollingframe>
                {hero && (
                    <frame className="flex flex-col gap-3 w-full flex-1">
                        <frame className="flex flex-row items-center gap-3">
                            <textlabel className="text-sm text-slate-400" Text="Difficulty" />
                            <Difficulty level={hero.difficulty} />
                        </frame>
                        <StatBar label="Health" value={hero.stats.health} />
                        <StatBar label="Speed" value={hero.stats.speed} />
                        <StatBar label="Damage" value={hero.stats.damage} />
                        <frame className="flex flex-col gap-2 w-full">
                            {hero.abilities.map((ability) => (
                                <AbilityCard key={ability.key} ability={ability} />
                            ))}
                        </frame>
                    </frame>
                )}
                <textbutton
                    className={taken ? "w-full h-14 rounded-xl bg-slate-700 text-xl font-bold text-slate-400" : hero?.owned ? "w-full h-14 rounded-xl bg-amber-500 hover:bg-amber-400 active:bg-amber-600 text-xl font-bold text-slate-950" : "w-full h-14 rounded-xl bg-emerald-600 hover:bg-emerald-500 text-xl font-bold text-white"}
                    Text={taken ? "Taken" : hero?.owned ? "Lock in" : "Unlock"}
                    Event={{
                        Activated: () => {
                            if (!hero || taken) return;
                            if (hero.owned) onPick(hero.id);
                            else onBuy(hero.id);
                        },
                    }}
                />
            </frame>
        </frame>
    );
}
