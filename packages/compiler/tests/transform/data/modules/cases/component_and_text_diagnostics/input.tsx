<Card className="transition p-4" />;
<frame className="transition" />;
<frame className="transition hover:bg-red-500" />;
