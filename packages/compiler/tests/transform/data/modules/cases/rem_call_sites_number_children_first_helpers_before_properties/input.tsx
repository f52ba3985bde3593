<frame className="w-10 rounded">
    <frame className="p-2 h-4" />
</frame>;
