import React, { useState } from "@rbxts/react";

type Tab = "audio" | "video" | "controls";

const TABS: Tab[] = ["audio", "video", "controls"];
const debug = false;

function Toggle({ on, label, onToggle }: { on: boolean; label: string; onToggle: () => void }) {
    return (
        <frame className="flex flex-row items-center justify-between w-full h-10 px-2">
            <textlabel className="text-base text-slate-200 capitalize" Text={label} />
            <textbutton
                className={on ? "w-12 h-6 rounded-full bg-emerald-500" : "w-12 h-6 rounded-full bg-slate-600"}
                Text=""
                Event={{ Activated: onToggle }}
            >
                <frame className={on ? "w-5 h-5 rounded-full bg-white left-6" : "w-5 h-5 rounded-full bg-white left-1"} />
            </textbutton>
        </frame>
    );
}

export const SettingsMenu = () => {
    const [tab, setTab] = useState<Tab>("audio");
    const [music, setMusic] = useState(true);
    const [shadows, setShadows] = useState(false);
    return (
        <surfacegui>
            <frame className="flex flex-row w-[720px] h-[420px] bg-zinc-900 rounded-2xl shadow-xl dark:bg-black md:w-[900px]">
                <frame className="flex flex-col gap-1 w-48 p-3 bg-zinc-800 divide-y divide-zinc-700">
                    {TABS.map((name) => (
                        <textbutton
                            key={name}
                            className={tab === name ? "h-10 rounded-md bg-zinc-700 text-white" : "h-10 rounded-md text-zinc-400 hover:bg-zinc-700/50"}
                            Text={name}
                            Event={{ Activated: () => setTab(name) }}
                        />
                    ))}
                </frame>
                <scrollingframe className="flex-1 flex flex-col gap-2 p-4">
                    {tab === "audio" && (
                        <>
                            <Toggle on={music} label="music" onToggle={() => setMusic(!music)} />
                            <Toggle on={!music} label="sound effects" onToggle={() => setMusic(!music)} />
                        </>
                    )}
                    {tab === "video" && <Toggle on={shadows} label="shadows" onToggle={() => setShadows(!shadows)} />}
                    <textlabel className={debug ? "text-xs text-red-400" : "hidden"} Text="debug build" />
                </scrollingframe>
            </frame>
        </surfacegui>
    );
};
