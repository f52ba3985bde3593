import React, { useState } from "@rbxts/react";

interface ChatMessage {
    id: number;
    author: string;
    text: string;
    system: boolean;
}

interface ChatWindowProps {
    messages: ChatMessage[];
    onSend: (text: string) => void;
}

export function ChatWindow({ messages, onSend }: ChatWindowProps) {
    const [draft, setDraft] = useState("");
    return (
        <canvasgroup className="w-[380px] h-[300px] flex flex-col bg-slate-950/80 rounded-lg border border-slate-700/50 shadow-lg shadow-black/40">
            <frame className="w-full h-8 bg-gradient-to-r from-indigo-600 via-violet-500 to-fuchsia-500 rounded-t-lg">
                <imagelabel className="w-5 h-5 image-white/90" Image="rbxassetid://6031075938" />
                <textlabel className="text-sm font-bold text-white/90 bg-transparent" Text="Chat" />
            </frame>
            <scrollingframe className="flex-1 w-full flex flex-col gap-1 p-2 scrollbar-w-1 scrollbar-slate-500">
                {messages.map((message) => (
                    <textlabel
                        key={message.id}
                        className={message.system ? "text-xs text-amber-300 italic" : "text-xs text-slate-100"}
                        Text={`${message.author}: ${message.text}`}
                    />
                ))}
            </scrollingframe>
            <frame className="flex flex-row gap-2 p-2 border border-slate-800">
                <textbox
                    className="flex-1 h-8 px-2 rounded-md bg-slate-900 text-white placeholder-slate-500 border border-transparent focus:border-sky-400"
                    PlaceholderText="Say something… 💬"
                    Text={draft}
                    Change={{ Text: (box) => setDraft(box.Text) }}
                />
                <imagebutton
                    className="w-8 h-8 rounded-md bg-sky-600 hover:bg-sky-500 image-sky-50 hover:image-white"
                    Image="rbxassetid://6026568210"
                    Event={{ Activated: () => onSend(draft) }}
                />
            </frame>
        </canvasgroup>
    );
}
