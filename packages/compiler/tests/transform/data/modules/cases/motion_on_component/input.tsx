<Card className="animate-spin p-4" />;
