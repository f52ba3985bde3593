import React from "@rbxts/react";

interface HudProps {
    health: number;
    maxHealth: number;
    stamina: number;
    ammo?: number;
    lowHealth: boolean;
    children?: React.ReactNode;
}

function Bar({ fill, tone }: { fill: number; tone: "health" | "stamina" }) {
    return (
        <frame className="w-full h-3 rounded-full bg-black/40 overflow-hidden">
            <frame
                className={tone === "health" ? "h-full rounded-full bg-red-500" : "h-full rounded-full bg-sky-400"}
                Size={UDim2.fromScale(fill, 1)}
            />
        </frame>
    );
}

export default function Hud({ health, maxHealth, stamina, ammo, lowHealth, children }: HudProps) {
    return (
        <frame className="bottom-6 left-6 w-[320px] flex flex-col gap-2 opacity-90">
            <frame className="flex flex-row items-center gap-2">
                <textlabel className="w-16 text-sm font-bold text-white" Text="HP" />
                <Bar fill={health / maxHealth} tone="health" />
            </frame>
            <frame className="flex flex-row items-center gap-2">
                <textlabel className="w-16 text-sm font-bold text-white" Text="STA" />
                <Bar fill={stamina} tone="stamina" />
            </frame>
            {ammo !== undefined && (
                <textlabel className="text-xl font-bold text-white text-right" Text={`${ammo}`} />
            )}
            <frame className={lowHealth && "animate-pulse bg-red-600/30 rounded-lg"} />
            <frame className="opacity-50 p-2">
                <textlabel Text="nested" />
                {children}
            </frame>
        </frame>
    );
}
