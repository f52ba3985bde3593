import React, { useState } from "@rbxts/react";

interface Tier {
    level: number;
    free?: PassReward;
    premium?: PassReward;
}

interface PassReward {
    id: string;
    name: string;
    icon: string;
    rarity: "common" | "rare" | "epic" | "legendary";
    claimed: boolean;
}

interface Challenge {
    id: string;
    text: string;
    progress: number;
    goal: number;
    xp: number;
    weekly: boolean;
}

interface BattlePassProps {
    season: number;
    daysLeft: number;
    level: number;
    xp: number;
    xpPerLevel: number;
    premium: boolean;
    tiers: Tier[];
    challenges: Challenge[];
    onClaim: (rewardId: string) => void;
    onUpgrade: () => void;
    onClose: () => void;
}

const rarityBackground = {
    common: "bg-slate-700",
    rare: "bg-sky-700",
    epic: "bg-fuchsia-700",
    legendary: "bg-amber-600",
};

const animateClaims = true;

function RewardBox({
    reward,
    unlocked,
    locked,
    onClaim,
}: {
    reward?: PassReward;
    unlocked: boolean;
    locked: boolean;
    onClaim: () => void;
}) {
    if (!reward) {
        return <frame className="w-24 h-24 rounded-lg bg-slate-900/60" />;
    }
    const claimable = unlocked && !locked && !reward.claimed;
    return (
        <imagebutton
            className={`w-24 h-24 rounded-lg ${rarityBackground[reward.rarity]} ${claimable ? "ring-2 ring-amber-300" : ""}`}
            Image=""
            Event={{ Activated: () => claimable && onClaim() }}
        >
            <imagelabel className="w-16 h-16 top-2 left-4" Image={reward.icon} />
            <textlabel className="bottom-1 w-full text-xs font-semibold text-white text-center truncate" Text={reward.name} />
            {reward.claimed && (
                <frame className="w-full h-full rounded-lg bg-black/60">
                    <imagelabel className="w-8 h-8 top-8 left-8 image-emerald-400" Image="rbxassetid://6031094667" />
                </frame>
            )}
            {locked && (
                <frame className="top-1 right-1 w-6 h-6 rounded-full bg-black/70">
                    <imagelabel className="w-4 h-4 top-1 left-1 image-amber-300" Image="rbxassetid://6031082533" />
                </frame>
            )}
            {claimable && animateClaims && <frame className="w-full h-full rounded-lg bg-white/10 animate-pulse" />}
        </imagebutton>
    );
}

function TierColumn({
    tier,
    current,
    premium,
    onClaim,
}: {
    tier: Tier;
    current: number;
    premium: boolean;
    onClaim: (rewardId: string) => void;
}) {
    const unlocked = tier.level <= current;
    return (
        <frame className="flex flex-col items-center gap-2 w-28">
            <RewardBox reward={tier.premium} unlocked={unlocked} locked={!premium} onClaim={() => tier.premium && onClaim(tier.premium.id)} />
            <frame className={unlocked ? "w-10 h-10 rounded-full bg-amber-400 border-2 border-amber-200" : "w-10 h-10 rounded-full bg-slate-800 border-2 border-slate-600"}>
                <textlabel
                    className={unlocked ? "w-full h-full text-base font-bold text-slate-900 text-center" : "w-full h-full text-base font-bold text-slate-400 text-center"}
                    Text={tostring(tier.level)}
                />
            </frame>
            <RewardBox reward={tier.free} unlocked={unlocked} locked={false} onClaim={() => tier.free && onClaim(tier.free.id)} />
        </frame>
    );
}

function ChallengeRow({ challenge }: { challenge: Challenge }) {
    const done = challenge.progress >= challenge.goal;
    return (
        <frame className={done ? "flex flex-row items-center gap-3 w-full h-14 px-3 rounded-lg bg-emerald-950/60 border border-emerald-700" : "flex flex-row items-center gap-3 w-full h-14 px-3 rounded-lg bg-slate-900 border border-slate-800"}>
            <frame className={challenge.weekly ? "px-2 h-5 rounded bg-violet-700" : "px-2 h-5 rounded bg-slate-700"}>
                <textlabel className="text-xs font-bold text-white uppercase" Text={challenge.weekly ? "weekly" : "daily"} />
            </frame>
            <frame className="flex flex-col gap-1 flex-1">
                <textlabel className="w-full text-sm text-white truncate" Text={challenge.text} />
                <frame className="w-full h-2 rounded-full bg-slate-800">
                    <frame
                        className={done ? "h-full rounded-full bg-emerald-400" : "h-full rounded-full bg-amber-400"}
                        Size={UDim2.fromScale(math.min(challenge.progress / challenge.goal, 1), 1)}
                    />
                </frame>
            </frame>
            <textlabel className="w-16 text-sm font-bold text-amber-300 text-right" Text={`+${challenge.xp} XP`} />
        </frame>
    );
}

export function BattlePass(props: BattlePassProps) {
    const { season, daysLeft, level, xp, xpPerLevel, premium, tiers, challenges, onClaim, onUpgrade, onClose } = props;
    const [tab, setTab] = useState<"rewards" | "challenges">("rewards");
    const [page, setPage] = useState(math.floor(level / 8));
    const shown = tiers.filter((tier) => tier.level > page * 8 && tier.level <= (page + 1) * 8);
    const pages = math.ceil(tiers.size() / 8);
    return (
        <frame className="flex flex-col gap-4 w-[1040px] h-[640px] p-6 rounded-2xl bg-gradient-to-b from-indigo-950 to-slate-950 border border-indigo-800 shadow-2xl">
            <frame className="flex flex-row items-center justify-between w-full h-14">
                <frame className="flex flex-col">
                    <textlabel className="text-3xl font-bold text-white uppercase" Text={`Season ${season}`} />
                    <textlabel className="text-sm text-indigo-300" Text={`${daysLeft} days left`} />
                </frame>
                <frame className="flex flex-col items-end gap-1 w-80">
                    <frame className="flex flex-row justify-between w-full">
                        <textlabel className="text-sm font-bold text-white" Text={`Level ${level}`} />
                        <textlabel className="text-sm text-slate-300" Text={`${xp} / ${xpPerLevel} XP`} />
                    </frame>
                    <frame className="w-full h-3 rounded-full bg-black/50">
                        <frame className="rounded-full bg-gradient-to-r from-amber-400 to-orange-500" Size={UDim2.fromScale(xp / xpPerLevel, 1)} />
                    </frame>
                </frame>
                {!premium && (
                    <textbutton
                        className="px-5 h-11 rounded-xl bg-gradient-to-r from-amber-500 to-orange-600 hover:bg-amber-400 text-base font-bold text-white shadow-lg"
                        Text="Get premium"
                        Event={{ Activated: onUpgrade }}
                    />
                )}
                <textbutton className="w-10 h-10 rounded-lg bg-black/40 hover:bg-red-700 text-xl text-white" Text="×" Event={{ Activated: onClose }} />
            </frame>
            <frame className="flex flex-row gap-2 w-full h-9">
                <textbutton
                    className={tab === "rewards" ? "px-4 h-full rounded-lg bg-white text-sm font-bold text-indigo-950" : "px-4 h-full rounded-lg bg-indigo-900/60 hover:bg-indigo-800 text-sm text-indigo-200"}
                    Text="Rewards"
                    Event={{ Activated: () => setTab("rewards") }}
                />
                <textbutton
                    className={tab === "challenges" ? "px-4 h-full rounded-lg bg-white text-sm font-bold text-indigo-950" : "px-4 h-full rounded-lg bg-indigo-900/60 hover:bg-indigo-800 text-sm text-indigo-200"}
                    Text="Challenges"
                    Event={{ Activated: () => setTab("challenges") }}
                />
            </frame>
            {tab === "rewards" ? (
                <frame className="flex flex-row items-center gap-2 w-full flex-1">
                    <textbutton
                        className={page > 0 ? "w-10 h-24 rounded-lg bg-indigo-900 hover:bg-indigo-800 text-2xl text-white" : "w-10 h-24 rounded-lg bg-indigo-950 text-2xl text-indigo-800"}
                        Text="‹"
                        Event={{ Activated: () => page > 0 && setPage(page - 1) }}
                    />
                    <frame className="flex flex-row justify-center gap-2 flex-1">
                        {shown.map((tier) => (
                            <TierColumn key={tier.level} tier={tier} current={level} premium={premium} onClaim={onClaim} />
                        ))}
                    </frame>
                    <textbutton
                        className={page < pages - 1 ? "w-10 h-24 rounded-lg bg-indigo-900 hover:bg-indigo-800 text-2xl text-white" : "w-10 h-24 rounded-lg bg-indigo-950 text-2xl text-indigo-800"}
                        Text="›"
                        Event={{ Activated: () => page < pages - 1 && setPage(page + 1) }}
                    />
                </frame>
            ) : (
                <scrollingframe className="flex flex-col gap-2 w-full flex-1 scrollbar-w-1 scrollbar-indigo-500">
                    {challenges.map((challenge) => (
                        <ChallengeRow key={challenge.id} challenge={challenge} />
                    ))}
                </scrollingframe>
            )}
        </frame>
    );
}
