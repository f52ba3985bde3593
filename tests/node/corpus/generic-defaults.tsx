// Hooks and helpers whose type parameters have defaults, written as arrow functions in TSX,
// used by a small inventory panel.
import { useEffect, useState } from "@rbxts/react";

export const useList = <T = string>(initial: ReadonlyArray<T> = []) => {
    const [items, setItems] = useState<ReadonlyArray<T>>(initial);
    const add = (item: T) => setItems((current) => [...current, item]);
    const remove = (index: number) => setItems((current) => current.filter((_, i) => i !== index));
    return { items, add, remove } as const;
};

export const fetchJson = async <T = unknown>(url: string, retries = 2): Promise<T> => {
    for (let attempt = 0; ; attempt++) {
        try {
            return (await request(url)) as T;
        } catch (error) {
            if (attempt >= retries) throw error;
        }
    }
};

export const memoize = <K = string, V = unknown>(compute: (key: K) => V) => {
    const cache = new Map<K, V>();
    return (key: K): V => {
        if (!cache.has(key)) cache.set(key, compute(key));
        return cache.get(key)!;
    };
};

declare function request(url: string): Promise<unknown>;

interface Item {
    name: string;
    count: number;
}

export function Inventory({ source }: { source: string }) {
    const { items, add } = useList<Item>();
    const label = memoize<number, string>((count) => `${count}x`);

    useEffect(() => {
        fetchJson<ReadonlyArray<Item>>(source).then((loaded) => loaded.forEach(add));
    }, [source]);

    return (
        <frame className="flex-col gap-2 p-4 bg-slate-800">
            {items.map((item) => (
                <textlabel key={item.name} className="text-white text-sm" Text={`${item.name} ${label(item.count)}`} />
            ))}
        </frame>
    );
}
